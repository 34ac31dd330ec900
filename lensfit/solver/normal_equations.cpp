// The normal equations of the Gauss-Newton step, D = (J^T J)^-1 J^T E.
//
// Each element of J^T J is a sum over the rows r of J, taken in ascending r
// as J(0,i)J(0,j), then J(r,i)J(r,j) + partial, rounded after every step:
// exactly the sums that transposing J and multiplying would form. Elements
// (i, j) and (j, i) add the same products in the same order, so the matrix is
// exactly symmetric and only its upper half is summed. The row-outer loop
// keeps the k(k+1)/2 partial sums independent of one another, and no
// transpose is stored.
#include <cstring>

#include "host/assert1.h"
#include "lensfit/solver/refine_steps.h"
#include "lensfit/solver/refinement.h"

namespace solver_detail {
namespace {

template <int K>
void SumNormalAndRhs(const float* J, const float* E, int rows, float* A, float* B) {
    constexpr int kPairs = K * (K + 1) / 2;
    float sum[kPairs];
    float rhs[K];
    {
        const float* row = J;
        int p = 0;
        for (int i = 0; i < K; ++i)
            for (int j = i; j < K; ++j) sum[p++] = row[i] * row[j];
        for (int i = 0; i < K; ++i) rhs[i] = row[i] * E[0];
    }
    for (int r = 1; r < rows; ++r) {
        const float* row = J + r * K;
        const float e = E[r];
        int p = 0;
        for (int i = 0; i < K; ++i)
            for (int j = i; j < K; ++j, ++p) sum[p] = row[i] * row[j] + sum[p];
        for (int i = 0; i < K; ++i) rhs[i] = row[i] * e + rhs[i];
    }
    int p = 0;
    for (int i = 0; i < K; ++i)
        for (int j = i; j < K; ++j, ++p) A[i * K + j] = A[j * K + i] = sum[p];
    std::memcpy(B, rhs, sizeof rhs);
}

// The same sums over rows padded to eight floats, four lanes at a time:
// lane j of vector h of row i accumulates J(r,i)J(r,4h+j). Lane arithmetic
// is plain float arithmetic, one rounding per operation, so each lane sums
// exactly what the scalar loop sums. Rows i < 4 need both vectors for their
// upper half, rows i >= 4 only the second.
typedef float Lanes __attribute__((vector_size(16)));

Lanes Load(const float* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <int K>
void SumNormalAndRhsPadded(const float* J, const float* E, int rows, float* A, float* B) {
    constexpr int kStride = PaddedJacobian::kStride;
    Lanes low[4], high[K], rhsLow, rhsHigh;
    {
        const Lanes r0 = Load(J), r1 = Load(J + 4);
        for (int i = 0; i < 4; ++i) low[i] = r0 * J[i];
        for (int i = 0; i < K; ++i) high[i] = r1 * J[i];
        rhsLow = r0 * E[0];
        rhsHigh = r1 * E[0];
    }
    for (int r = 1; r < rows; ++r) {
        const float* row = J + r * kStride;
        const Lanes r0 = Load(row), r1 = Load(row + 4);
        for (int i = 0; i < 4; ++i) low[i] = r0 * row[i] + low[i];
        for (int i = 0; i < K; ++i) high[i] = r1 * row[i] + high[i];
        rhsLow = r0 * E[r] + rhsLow;
        rhsHigh = r1 * E[r] + rhsHigh;
    }
    for (int i = 0; i < K; ++i)
        for (int j = i; j < K; ++j) A[i * K + j] = A[j * K + i] = j < 4 ? low[i][j] : high[i][j - 4];
    for (int i = 0; i < K; ++i) B[i] = i < 4 ? rhsLow[i] : rhsHigh[i - 4];
}

}  // namespace

NormalEquations::NormalEquations(int k_) : k(k_) {
    normal.Resize(k, k);
    rhs.Resize(k, 1);
}

int NormalEquations::Solve(const DenseMatrix& J, const DenseMatrix& E, DenseMatrix& D) {
    // Without rows J^T J is all empty sums, zero, and so singular.
    if (J.cols == k && J.rows == 0) return 0;
    if (J.cols != k || J.rows < 1 || E.rows != J.rows || !J.data || !E.data || !normal.data) {
        assert1(__LINE__, __FILE__);
        return 0;
    }
    switch (k) {
        case 7:
            SumNormalAndRhs<7>(J.data, E.data, J.rows, normal.data, rhs.data);
            break;
        case 6:
            SumNormalAndRhs<6>(J.data, E.data, J.rows, normal.data, rhs.data);
            break;
        case 4:
            SumNormalAndRhs<4>(J.data, E.data, J.rows, normal.data, rhs.data);
            break;
        default:
            SumNormalAndRhs<3>(J.data, E.data, J.rows, normal.data, rhs.data);
            break;
    }
    return InvertAndMultiply(D);
}

int NormalEquations::Solve(const PaddedJacobian& J, const float* E, DenseMatrix& D) {
    if (J.rows == 0) return 0;
    if (J.rows < 1 || !normal.data) {
        assert1(__LINE__, __FILE__);
        return 0;
    }
    if (k == 7)
        SumNormalAndRhsPadded<7>(J.data.data(), E, J.rows, normal.data, rhs.data);
    else
        SumNormalAndRhsPadded<6>(J.data.data(), E, J.rows, normal.data, rhs.data);
    return InvertAndMultiply(D);
}

int NormalEquations::InvertAndMultiply(DenseMatrix& D) {
    // A zero determinant is the only singularity test.
    if (normal.InvertInPlace() == 0.0f) return 0;
    return DenseMatrix::Multiply(normal, rhs, D);
}

}  // namespace solver_detail

int SolveNormalEquations(const DenseMatrix& J, const DenseMatrix& E, DenseMatrix& D) {
    if (J.cols != 6 && J.cols != 7) {
        assert1(__LINE__, __FILE__);
        return 0;
    }
    solver_detail::NormalEquations normal(J.cols);
    return normal.Solve(J, E, D);
}

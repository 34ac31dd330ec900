// DenseMatrix storage, product, transpose and the full-pivoting inversion.
#include "lensfit/solver/dense_matrix.h"

#include <cmath>
#include <cstdlib>
#include <memory>

int32_t DenseMatrix::Resize(int32_t newRows, int32_t newCols) {
    if (data && newRows == rows && newCols == cols) return rows * cols;
    Free();
    rows = newRows;
    cols = newCols;
    // Widen before multiplying so that a huge shape cannot wrap around. Only
    // the element count decides, whatever the signs of the two sides.
    int64_t n = int64_t(rows) * int64_t(cols);
    if (n <= 0) return 0;
    if (n > kMaxElements) return -1;
    data = static_cast<float*>(std::malloc(size_t(n) * sizeof(float)));
    if (!data) return -1;
    return int32_t(n);
}

void DenseMatrix::Free() {
    std::free(data);
    data = nullptr;
}

float* DenseMatrix::Row(int32_t r) const {
    if (r < 0 || r >= rows || !data) return nullptr;
    return data + r * cols;
}

int DenseMatrix::Multiply(const DenseMatrix& a, const DenseMatrix& b, DenseMatrix& c) {
    if (a.cols != b.rows) return 0;
    if (a.rows > 0 && b.cols > 0 && a.cols > 0 && (!a.data || !b.data)) return 0;
    if (c.Resize(a.rows, b.cols) < 0) return 0;
    for (int32_t i = 0; i < a.rows; ++i) {
        for (int32_t j = 0; j < b.cols; ++j) {
            if (a.cols == 0) {
                c.At(i, j) = 0.0f;
                continue;
            }
            // The partial sum is rounded to float after every step.
            c.At(i, j) = a.At(i, 0) * b.At(0, j);
            for (int32_t k = 1; k < a.cols; ++k) c.At(i, j) = a.At(i, k) * b.At(k, j) + c.At(i, j);
        }
    }
    return 1;
}

void DenseMatrix::TransposeInto(DenseMatrix& dest) const {
    if (dest.Resize(cols, rows) <= 0 || !data) return;
    for (int32_t i = 0; i < cols; ++i)
        for (int32_t j = 0; j < rows; ++j) dest.At(i, j) = At(j, i);
}

float DenseMatrix::InvertInPlace() {
    if (cols != rows) return 0.0f;
    const int32_t n = rows;
    if (n > 0 && !data) return 0.0f;
    float det = 1.0f;

    // The pivot positions of each elimination step; the normal matrices are
    // at most 7 x 7, so they fit in place and larger ones take the heap.
    constexpr int32_t kSmall = 16;
    int32_t smallRow[kSmall], smallCol[kSmall];
    std::unique_ptr<int32_t[]> heap;
    int32_t* pivotRow = smallRow;
    int32_t* pivotCol = smallCol;
    if (n > kSmall) {
        heap.reset(new int32_t[size_t(2) * size_t(n)]);
        pivotRow = heap.get();
        pivotCol = heap.get() + n;
    }
    auto a = [this](int32_t r, int32_t c) -> float& { return data[r * cols + c]; };

    for (int32_t k = 0; k < n; ++k) {
        // Largest remaining element in row-major order; ties keep the
        // earlier one, and the diagonal is the first candidate.
        float p = a(k, k);
        pivotRow[k] = k;
        pivotCol[k] = k;
        for (int32_t j = k; j < n; ++j)
            for (int32_t i = k; i < n; ++i)
                if (std::fabs(a(j, i)) > std::fabs(p)) {
                    p = a(j, i);
                    pivotRow[k] = j;
                    pivotCol[k] = i;
                }

        // The only singularity test: the product of the pivots is zero.
        det = det * p;
        if (det == 0.0f) return 0.0f;

        // Bring the pivot to (k, k); the sign flips keep det's sign right.
        int32_t j = pivotRow[k];
        if (j != k)
            for (int32_t c = 0; c < n; ++c) {
                float hold = -a(k, c);
                a(k, c) = a(j, c);
                a(j, c) = hold;
            }
        int32_t m = pivotCol[k];
        if (m != k)
            for (int32_t r = 0; r < n; ++r) {
                float hold = -a(r, k);
                a(r, k) = a(r, m);
                a(r, m) = hold;
            }

        for (int32_t r = 0; r < n; ++r)
            if (r != k) a(r, k) = a(r, k) / -p;
        for (int32_t r = 0; r < n; ++r) {
            if (r == k) continue;
            float h = a(r, k);
            for (int32_t c = 0; c < n; ++c)
                if (c != k) a(r, c) = h * a(k, c) + a(r, c);
        }
        for (int32_t c = 0; c < n; ++c)
            if (c != k) a(k, c) = a(k, c) / p;
        a(k, k) = 1.0f / p;
    }

    // Undo the interchanges last to first: a column pivot comes back as a row
    // exchange, a row pivot as a column exchange.
    for (int32_t k = n - 2; k >= 0; --k) {
        int32_t m = pivotCol[k];
        if (m != k)
            for (int32_t c = 0; c < n; ++c) {
                float hold = a(k, c);
                a(k, c) = -a(m, c);
                a(m, c) = hold;
            }
        int32_t j = pivotRow[k];
        if (j != k)
            for (int32_t r = 0; r < n; ++r) {
                float hold = a(r, k);
                a(r, k) = -a(r, j);
                a(r, j) = hold;
            }
    }
    return det;
}

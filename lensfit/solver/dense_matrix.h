// DenseMatrix: a rows x cols array of 32-bit floats, row-major, with a hard
// limit of 10000 elements, used by the camera refinement for its residual
// vector, Jacobian, normal matrix and step. Owned storage; never copied.
// Single-threaded: each matrix lives inside one solver call.
#pragma once

#include <cstdint>

class DenseMatrix {
public:
    // rows * cols may not exceed this; a larger shape is recorded without storage.
    static constexpr int32_t kMaxElements = 10000;

    int32_t rows = 0;
    int32_t cols = 0;
    float* data = nullptr;  // row-major: element (r, c) is data[r * cols + c]

    DenseMatrix() = default;
    DenseMatrix(const DenseMatrix&) = delete;
    DenseMatrix& operator=(const DenseMatrix&) = delete;
    ~DenseMatrix() { Free(); }

    // Answers the number of elements allocated, 0 when rows * cols is not
    // positive and -1 for a shape over the limit (or when memory runs out).
    // The same shape again keeps the contents; newly allocated elements are
    // uninitialised.
    int32_t Resize(int32_t newRows, int32_t newCols);
    // Releases the storage; rows and cols stay.
    void Free();
    // First element of row r, or null for r out of range or no storage.
    float* Row(int32_t r) const;
    float& At(int32_t r, int32_t c) const { return data[r * cols + c]; }

    // C = A * B with each element summed as A(i,0)B(0,j), then A(i,k)B(k,j) +
    // partial for k ascending. Answers 0 (C untouched) when A.cols != B.rows
    // and when A, B or C lacks storage; C must be neither A nor B.
    static int Multiply(const DenseMatrix& a, const DenseMatrix& b, DenseMatrix& c);
    // dest = transpose of this matrix.
    void TransposeInto(DenseMatrix& dest) const;
    // Gauss-Jordan inversion with full pivoting; answers the determinant of
    // the matrix before inversion, sign included, or 0 for a singular or
    // non-square matrix (a singular one is left partly reduced).
    float InvertInPlace();
};

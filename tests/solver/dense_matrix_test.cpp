/*
 * Pins down what DenseMatrix answers, stores and leaves alone: sizing and freeing, row access,
 * product, transpose and in-place inverse. A new matrix has no storage, so each test gives it a
 * shape through Fill or Resize before writing to data. Several expectations compare floats
 * exactly, which fixes the order of summation and the choice of pivots as well as the values. The
 * random test at the end relies on neither: it compares with a separate double-precision
 * determinant and multiplies the inverse back.
 */
#include "lensfit/solver/dense_matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Writes the values row by row, so {1, 2, 3, 4} in a 2 by 2 matrix puts 4 at (1, 1). The list must
// hold no more than rows * cols numbers, as the loop does not check. A failed ASSERT here leaves
// only Fill; the calling test goes on.
void Fill(DenseMatrix& m, int rows, int cols, std::initializer_list<float> values) {
    ASSERT_EQ(m.Resize(rows, cols), rows * cols);
    int i = 0;
    for (float v : values) m.data[i++] = v;
}

TEST(DenseMatrix, NewMatrixIsEmpty) {
    DenseMatrix m;
    EXPECT_EQ(m.rows, 0);
    EXPECT_EQ(m.cols, 0);
    EXPECT_EQ(m.data, nullptr);
}

TEST(DenseMatrix, ResizeCountsElementsNotRows) {
    DenseMatrix m;
    EXPECT_EQ(m.Resize(0, 5), 0);
    EXPECT_EQ(m.data, nullptr);
    EXPECT_EQ(m.Resize(100, 100), 10000);
    EXPECT_NE(m.data, nullptr);
    // 1428 * 7 = 9996 is accepted, while the next test has 1430 * 7 = 10010 refused. With 100 *
    // 100 accepted too, the limit is at least 10000 and below 10010.
    EXPECT_EQ(m.Resize(714 * 2, 7), 9996);
    // Only the product of the two counts decides.
    EXPECT_EQ(m.Resize(-2, 3), 0);
    EXPECT_EQ(m.data, nullptr);
    // Two negative counts multiply to 6, which is a size like any other and gets storage; -100 *
    // -101 = 10100 below is over the limit.
    EXPECT_EQ(m.Resize(-2, -3), 6);
    EXPECT_NE(m.data, nullptr);
    EXPECT_EQ(m.Resize(-100, -101), -1);
}

TEST(DenseMatrix, ResizeOverLimitLeavesNoData) {
    DenseMatrix m;
    m.Resize(3, 3);
    EXPECT_EQ(m.Resize(100, 101), -1);
    // A refused shape is still recorded, so rows and cols alone do not prove that there is
    // storage. Row must look at data as well, which is why Row(0) is null with 100 rows.
    EXPECT_EQ(m.rows, 100);
    EXPECT_EQ(m.cols, 101);
    EXPECT_EQ(m.data, nullptr);
    EXPECT_EQ(m.Row(0), nullptr);
    EXPECT_EQ(m.Resize(715 * 2, 7), -1);
}

TEST(DenseMatrix, ResizeToSameShapeKeepsContents) {
    DenseMatrix m;
    Fill(m, 2, 2, {1, 2, 3, 4});
    // Comparing the pointer shows that the same shape neither allocates again nor clears the
    // elements.
    float* before = m.data;
    EXPECT_EQ(m.Resize(2, 2), 4);
    EXPECT_EQ(m.data, before);
    EXPECT_EQ(m.At(1, 1), 4.0f);
}

TEST(DenseMatrix, RowOutOfRangeOrWithoutDataIsNull) {
    DenseMatrix m;
    m.Resize(3, 2);
    EXPECT_EQ(m.Row(-1), nullptr);
    EXPECT_EQ(m.Row(3), nullptr);
    // Row 2 starts after two rows of two elements, at offset 4.
    EXPECT_EQ(m.Row(2), m.data + 4);
    // Free drops the storage but keeps the shape.
    m.Free();
    EXPECT_EQ(m.rows, 3);
    EXPECT_EQ(m.Row(0), nullptr);
    // Only a shape with storage is kept; the recorded one gets storage again.
    EXPECT_EQ(m.Resize(3, 2), 6);
    EXPECT_NE(m.Row(0), nullptr);
}

TEST(DenseMatrix, MultiplyWithMismatchedShapesLeavesDestination) {
    DenseMatrix a, b, c;
    Fill(a, 2, 3, {1, 2, 3, 4, 5, 6});
    Fill(b, 2, 3, {1, 2, 3, 4, 5, 6});
    Fill(c, 1, 1, {42});
    // a has 3 columns and b has 2 rows, so there is no product; 0 is the refusal, and c keeps its
    // shape and its element.
    EXPECT_EQ(DenseMatrix::Multiply(a, b, c), 0);
    EXPECT_EQ(c.rows, 1);
    EXPECT_EQ(c.At(0, 0), 42.0f);
}

TEST(DenseMatrix, MultiplyAndTranspose) {
    DenseMatrix a, at, c;
    Fill(a, 2, 3, {1, 2, 3, 4, 5, 6});
    a.TransposeInto(at);
    ASSERT_EQ(at.rows, 3);
    ASSERT_EQ(at.cols, 2);
    EXPECT_EQ(at.At(2, 1), 6.0f);
    ASSERT_EQ(DenseMatrix::Multiply(a, at, c), 1);
    EXPECT_EQ(c.rows, 2);
    EXPECT_EQ(c.cols, 2);
    // Row times row of a: 1 + 4 + 9 = 14, 4 + 10 + 18 = 32 and 16 + 25 + 36 = 77.
    EXPECT_EQ(c.At(0, 0), 14.0f);
    EXPECT_EQ(c.At(0, 1), 32.0f);
    EXPECT_EQ(c.At(1, 1), 77.0f);
}

TEST(DenseMatrix, MultiplySumsInAscendingOrder) {
    // 1 + 1e8 - 1e8 is 0 in floats summed from the first product on; summed
    // from the last, or in wider precision, it is 1.
    DenseMatrix a, b, c;
    // Floats near 1e8 are 8 apart, so 1 + 1e8 rounds back to 1e8 and the 1 is lost before -1e8 is
    // added.
    Fill(a, 1, 3, {1, 1e8f, -1e8f});
    Fill(b, 3, 1, {1, 1, 1});
    DenseMatrix::Multiply(a, b, c);
    EXPECT_EQ(c.At(0, 0), 0.0f);
}

struct InverseCase {
    const char* name;
    int n;
    std::vector<float> input;
    float det;
    // Left empty where there are no elements to compare; for the singular case only the returned 0
    // is checked.
    std::vector<float> inverse;
};

TEST(DenseMatrix, InvertInPlaceSmallCases) {
    // The order 0 matrix has determinant 1, the empty product. In the last case the only nonzero
    // elements are 2, 3 and 1, away from the diagonal except for the 3, and give -6.
    const InverseCase cases[] = {
        {"empty", 0, {}, 1.0f, {}},
        {"swap", 2, {0, 1, 1, 0}, -1.0f, {0, 1, 1, 0}},
        {"diagonal", 2, {2, 0, 0, 4}, 8.0f, {0.5f, 0, 0, 0.25f}},
        {"singular", 2, {1, 2, 2, 4}, 0.0f, {}},
        {"needs both pivots", 3, {0, 0, 2, 0, 3, 0, 1, 0, 0}, -6.0f, {0, 0, 1, 0, 1.0f / 3, 0, 0.5f, 0, 0}},
    };
    for (const InverseCase& c : cases) {
        SCOPED_TRACE(c.name);
        DenseMatrix m;
        m.Resize(c.n, c.n);
        for (int i = 0; i < c.n * c.n; ++i) m.data[i] = c.input[i];
        EXPECT_EQ(m.InvertInPlace(), c.det);
        for (size_t i = 0; i < c.inverse.size(); ++i) EXPECT_FLOAT_EQ(m.data[i], c.inverse[i]) << i;
    }
}

TEST(DenseMatrix, InvertInPlacePivotTiesKeepTheFirstInRowOrder) {
    // (0, 1) and (1, 0) tie for the first pivot. Taking (0, 1) rounds the
    // two off-diagonal 4/7 of the inverse differently; taking (1, 0), the
    // later one or the first in column order, swaps them.
    DenseMatrix m;
    Fill(m, 2, 2, {3, 4, 4, 3});
    EXPECT_EQ(m.InvertInPlace(), -7.0f);
    // Hex literals name exact floats. The diagonal is -3/7, and the two values for 4/7 differ by
    // one unit in the last place, which tells the pivot orders apart.
    EXPECT_EQ(m.At(0, 0), -0x1.b6db6ep-2f);
    EXPECT_EQ(m.At(0, 1), 0x1.24924ap-1f);
    EXPECT_EQ(m.At(1, 0), 0x1.249248p-1f);
    EXPECT_EQ(m.At(1, 1), -0x1.b6db6ep-2f);
}

TEST(DenseMatrix, InvertInPlaceRefusesNonSquare) {
    DenseMatrix m;
    Fill(m, 2, 3, {1, 2, 3, 4, 5, 6});
    // The same 0 that a singular matrix gives, but here the elements are also checked to be
    // untouched.
    EXPECT_EQ(m.InvertInPlace(), 0.0f);
    EXPECT_EQ(m.At(1, 2), 6.0f);
}

// Determinant in double precision by partial-pivoting elimination.
double Determinant(std::vector<double> a, int n) {
    double det = 1;
    for (int k = 0; k < n; ++k) {
        int p = k;
        for (int r = k + 1; r < n; ++r)
            if (std::fabs(a[r * n + k]) > std::fabs(a[p * n + k])) p = r;
        // Exchanging two rows flips the sign of the determinant.
        if (p != k) {
            for (int c = 0; c < n; ++c) std::swap(a[k * n + c], a[p * n + c]);
            det = -det;
        }
        // Subtracting multiples of the pivot row leaves the determinant as it is, so it is the
        // product of the pivots and the signs of the swaps.
        det *= a[k * n + k];
        for (int r = k + 1; r < n; ++r) {
            double f = a[r * n + k] / a[k * n + k];
            for (int c = k; c < n; ++c) a[r * n + c] -= f * a[k * n + c];
        }
    }
    return det;
}

TEST(DenseMatrix, InvertInPlaceRandomMatricesUpToOrderSeven) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> value(-2.0f, 2.0f);
    int tried = 0;
    for (int n = 1; n <= 7; ++n) {
        for (int trial = 0; trial < 200; ++trial) {
            DenseMatrix m, original;
            m.Resize(n, n);
            original.Resize(n, n);
            std::vector<double> copy(n * n);
            // The same float goes to all three: m is overwritten by its inverse, original is kept
            // for the product, and copy feeds the double-precision determinant.
            for (int i = 0; i < n * n; ++i) copy[i] = original.data[i] = m.data[i] = value(rng);
            double exact = Determinant(copy, n);
            // Nearly singular matrices lose the accuracy this test asks for.
            if (std::fabs(exact) < 0.05) continue;
            ++tried;
            float det = m.InvertInPlace();
            ASSERT_NE(det, 0.0f);
            EXPECT_NEAR(det, exact, 1e-4 * std::fabs(exact) + 1e-5) << "order " << n;
            EXPECT_EQ(det > 0, exact > 0) << "order " << n;
            DenseMatrix product;
            ASSERT_EQ(DenseMatrix::Multiply(original, m, product), 1);
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                    EXPECT_NEAR(product.At(r, c), r == c ? 1.0f : 0.0f, 2e-3f)
                        << "order " << n << " element " << r << "," << c;
        }
    }
    // Of 7 * 200 = 1400 matrices more than 1000 must get past the filter, or the test would pass
    // while checking little.
    EXPECT_GT(tried, 1000);
}

}  // namespace

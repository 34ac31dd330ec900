// The solver's fast path against the literal reference: bit-identical
// cameras, errors, codes and per-point values over the convergence table.
#include <gtest/gtest.h>

#include <cstring>

#include "convergence_cases.h"
#include "lensfit/solver/projection.h"
#include "lensfit/solver/refinement.h"
#include "lensfit/solver/start_camera.h"
#include "reference_refinement.h"

namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
    // Stricter than ==, which takes 0 and -0 as equal, and unlike == it lets identical NaNs match.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void ExpectSameEntries(const ArrayPoints& a, const ArrayPoints& b) {
    // Differing sizes end this helper, so the loop cannot index past the end of b; the calling
    // test carries on.
    ASSERT_EQ(a.entries.size(), b.entries.size());
    for (size_t i = 0; i < a.entries.size(); ++i) {
        EXPECT_TRUE(SameBits(a.entries[i].projX, b.entries[i].projX)) << "entry " << i;
        EXPECT_TRUE(SameBits(a.entries[i].projY, b.entries[i].projY)) << "entry " << i;
        EXPECT_TRUE(SameBits(a.entries[i].pointError, b.entries[i].pointError)) << "entry " << i;
    }
}

// Runs both implementations on copies of the same scene and demands the same code, camera and
// written entries. Failure codes count as results too: the two have to fail alike.
TEST(FastPath, BitIdenticalToTheReferenceOverTheConvergenceTable) {
    for (const ConvergenceCase& c : ConvergenceTable()) {
        // One iteration shows a difference in a single step, seven let small ones build up, and
        // 500 leaves room for the stop conditions to act.
        for (int iterations : {1, 7, 500}) {
            SCOPED_TRACE(c.Name() + " iterations " + std::to_string(iterations));
            ConvergenceScene s = MakeScene(c);
            s.settings.iterations = iterations;
            // Inactive entries between active ones must be skipped alike.
            if (c.count > 6)
                for (int i = 3; i < c.count; i += 7) s.points.entries[i].active = 0;
            // A null source makes both solvers estimate the start from the points; the oblique
            // cases start from the selected camera.
            const CameraSource* start = c.start == Start::Oblique ? &s.selection : nullptr;
            // Solving writes projections and errors into the entries, so each side needs its own
            // copy.
            ArrayPoints fastPoints = s.points, refPoints = s.points;
            SolverCamera fast, ref;
            int fastCode = SolveCamera(fast, fastPoints, start, s.settings);
            int refCode = reference::SolveCamera(ref, refPoints, start, s.settings);
            EXPECT_EQ(fastCode, refCode);
            EXPECT_TRUE(SameBits(fast, ref)) << "camera differs";
            ExpectSameEntries(fastPoints, refPoints);
        }
    }
}

TEST(FastPath, RefineCameraTakesAnyActiveCountTheMatricesHold) {
    // The five-point minimum is the solve entry's; a refinement started by
    // hand runs on fewer, none included (an empty normal matrix is singular).
    for (int active : {0, 1, 3, 4}) {
        SCOPED_TRACE(testing::Message() << active << " active");
        ConvergenceScene s = MakeScene({45.0f, false, 6, Layout::Box, Start::Oblique, false});
        // Keeps the first `active` of the six points. With three or fewer there are at most six
        // residual rows for seven unknowns, so the normal matrix cannot have full rank.
        for (int i = active; i < 6; ++i) s.points.entries[i].active = 0;
        SolverCamera start;
        StartFromCamera(start, &s.selection, 0);
        // Both refinements begin from identical cameras and points, so a difference afterwards
        // comes from the refinement itself.
        ArrayPoints fastPoints = s.points, refPoints = s.points;
        SolverCamera fast = start, ref = start;
        int fastCode = RefineCamera(fast, fastPoints, s.settings);
        EXPECT_EQ(fastCode, reference::RefineCamera(ref, refPoints, s.settings));
        // Equal codes alone would not show that the refinement accepted the count, so the refusal
        // code is ruled out separately.
        EXPECT_NE(fastCode, SOLVE_TOO_FEW_POINTS);
        EXPECT_TRUE(SameBits(fast, ref)) << "camera differs";
        ExpectSameEntries(fastPoints, refPoints);
    }
}

// Compares the four steps one at a time, with and without the focal column, which tells a
// maintainer which step departs from the reference when the whole-solve comparison fails.
TEST(FastPath, SingleStepsMatchTheReference) {
    for (int freeze = 0; freeze < 2; ++freeze) {
        ConvergenceScene s = MakeScene({60.0f, false, 100, Layout::Box, Start::Oblique, freeze == 1});
        const int k = freeze ? 6 : 7;
        SolverCamera cam;
        StartFromCamera(cam, &s.selection, 0);
        ArrayPoints a = s.points, b = s.points;
        DenseMatrix Ea, Eb, Ja, Jb, Da, Db;
        // A hundred active points give two rows each. The sizes are set by hand here because the
        // step functions write into matrices the caller has prepared.
        Ea.Resize(200, 1);
        Eb.Resize(200, 1);
        Ja.Resize(200, k);
        Jb.Resize(200, k);
        float errA = MeasureResiduals(cam, a, Ea);
        float errB = reference::MeasureResiduals(cam, b, Eb);
        EXPECT_TRUE(SameBits(errA, errB));
        EXPECT_EQ(std::memcmp(Ea.data, Eb.data, 200 * sizeof(float)), 0);
        // Each side goes on with its own matrices. As these were just compared bit for bit, a
        // later mismatch points to the step that shows it.
        BuildJacobian(cam, a, Ja);
        reference::BuildJacobian(cam, b, Jb);
        EXPECT_EQ(std::memcmp(Ja.data, Jb.data, 200 * k * sizeof(float)), 0);
        // Both solves must succeed before their outputs are compared, since a singular system
        // gives no usable solution.
        ASSERT_EQ(SolveNormalEquations(Ja, Ea, Da), 1);
        ASSERT_EQ(reference::SolveNormalEquations(Jb, Eb, Db), 1);
        EXPECT_EQ(std::memcmp(Da.data, Db.data, k * sizeof(float)), 0);
        // The update changes the camera in place, so each side gets a copy of the unchanged one.
        SolverCamera ca = cam, cb = cam;
        ApplyUpdate(ca, Da, freeze == 1);
        reference::ApplyUpdate(cb, Db, freeze == 1);
        EXPECT_TRUE(SameBits(ca, cb));
    }
}

}  // namespace

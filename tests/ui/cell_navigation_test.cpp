// The arrow keys' rule as a property: on any layout of visible cells, the moves lead from every
// visible cell to every other one.
#include "cell_navigation.h"
#include "records.h"

#include <array>
#include <bitset>
#include <random>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using Layout = std::bitset<kCellCount + 1>; // bit i: cell i is visible; bit 0 unused

    constexpr std::array kMoves { CellMove::Left, CellMove::Right, CellMove::Up, CellMove::Down, CellMove::RowStart,
        CellMove::RowEnd };

    std::string describe(const Layout& layout)
    {
        std::ostringstream out;
        for (int row = 0; row < kGridRows; ++row) {
            out << '\n';
            for (int column = 0; column < kGridColumns; ++column)
                out << (layout.test(static_cast<std::size_t>(cellAtPlace({ row, column }))) ? '#' : '.');
        }
        return out.str();
    }

    // Cells reached from `from` by any sequence of moves, following `edges` (cell -> cells it leads to).
    Layout reached(int from, const std::vector<std::vector<int>>& edges)
    {
        Layout seen;
        std::vector<int> queue { from };
        seen.set(static_cast<std::size_t>(from));
        while (!queue.empty()) {
            const int cell = queue.back();
            queue.pop_back();
            for (const int next : edges.at(static_cast<std::size_t>(cell))) {
                if (!seen.test(static_cast<std::size_t>(next))) {
                    seen.set(static_cast<std::size_t>(next));
                    queue.push_back(next);
                }
            }
        }
        return seen;
    }

    // Every visible cell reaches every other one exactly when one of them reaches all and is reached
    // from all: so a search forwards and one backwards from the first visible cell decide it.
    ::testing::AssertionResult everyCellReachesEveryOther(const Layout& layout)
    {
        const auto visible = [&](int i) { return layout.test(static_cast<std::size_t>(i)); };
        std::vector<std::vector<int>> forward(kCellCount + 1), backward(kCellCount + 1);
        int first = 0;
        for (int from = 1; from <= kCellCount; ++from) {
            if (!visible(from))
                continue;
            first = first == 0 ? from : first;
            for (const CellMove move : kMoves) {
                const int to = cellInDirection(from, move, visible);
                if (to == 0)
                    continue;
                if (!visible(to))
                    return ::testing::AssertionFailure()
                        << "a move from cell " << from << " lands on hidden cell " << to << describe(layout);
                forward.at(static_cast<std::size_t>(from)).push_back(to);
                backward.at(static_cast<std::size_t>(to)).push_back(from);
            }
        }
        if (first == 0)
            return ::testing::AssertionSuccess();
        const Layout ahead = reached(first, forward);
        const Layout behind = reached(first, backward);
        for (int cell = 1; cell <= kCellCount; ++cell) {
            if (!visible(cell))
                continue;
            if (!ahead.test(static_cast<std::size_t>(cell)))
                return ::testing::AssertionFailure()
                    << "no keys lead from cell " << first << " to cell " << cell << describe(layout);
            if (!behind.test(static_cast<std::size_t>(cell)))
                return ::testing::AssertionFailure()
                    << "no keys lead from cell " << cell << " to cell " << first << describe(layout);
        }
        return ::testing::AssertionSuccess();
    }

    Layout rows(std::initializer_list<std::pair<int, std::initializer_list<int>>> visibleRows)
    {
        Layout layout;
        for (const auto& [row, columns] : visibleRows)
            for (const int column : columns)
                layout.set(static_cast<std::size_t>(cellAtPlace({ row, column })));
        return layout;
    }

    TEST(CellNavigation, ALoneCellBetweenTwoFullerRowsIsReachedFromBoth)
    {
        // Rows 4 and 6 hold every column but 9; row 5 holds column 9 alone.
        std::initializer_list<int> allBut9 { 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17 };
        const Layout layout = rows({ { 4, allBut9 }, { 5, { 9 } }, { 6, allBut9 } });
        const auto visible = [&](int i) { return layout.test(static_cast<std::size_t>(i)); };
        const int lone = cellAtPlace({ 5, 9 });
        EXPECT_EQ(cellInDirection(cellAtPlace({ 4, 9 }), CellMove::Down, visible), lone) << "from a hidden cell too";
        EXPECT_EQ(cellInDirection(cellAtPlace({ 4, 3 }), CellMove::Down, visible), lone);
        EXPECT_EQ(cellInDirection(cellAtPlace({ 6, 17 }), CellMove::Up, visible), lone);
        // From the lone cell, the nearest centres either way are columns 8 and 10: the left one wins.
        EXPECT_EQ(cellInDirection(lone, CellMove::Down, visible), cellAtPlace({ 6, 8 }));
        EXPECT_EQ(cellInDirection(lone, CellMove::Up, visible), cellAtPlace({ 4, 8 }));
        EXPECT_TRUE(everyCellReachesEveryOther(layout));
    }

    TEST(CellNavigation, EveryVisibleCellIsReachableFromEveryOtherOnRandomLayouts)
    {
        std::mt19937 random(20261213); // seeded: a failure names its layout and happens again
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        constexpr int kLayouts = 2400;
        for (int n = 0; n < kLayouts; ++n) {
            Layout layout;
            // Sparse to dense layouts, and some of each special kind.
            const double density = std::array { 0.01, 0.03, 0.08, 0.2, 0.5, 0.9 }.at(static_cast<std::size_t>(n % 6));
            for (int i = 1; i <= kCellCount; ++i)
                layout.set(static_cast<std::size_t>(i), unit(random) < density);
            switch (n % 5) {
            case 1: // an empty top row
                for (int column = 0; column < kGridColumns; ++column)
                    layout.reset(static_cast<std::size_t>(cellAtPlace({ 0, column })));
                break;
            case 2: // a single cell, anywhere, the top row included
                layout.reset();
                layout.set(static_cast<std::size_t>(1 + random() % kCellCount));
                break;
            case 3: // the top row alone beside a few scattered cells
                for (int column = 0; column < kGridColumns; ++column)
                    layout.set(static_cast<std::size_t>(cellAtPlace({ 0, column })), unit(random) < 0.5);
                break;
            default:
                break;
            }
            ASSERT_TRUE(everyCellReachesEveryOther(layout)) << "layout " << n;
        }
    }

} // namespace
} // namespace tabulo::test

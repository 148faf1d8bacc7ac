/*
 * Works out how many columns and rows the children take, reports the matching sizes to the layout,
 * and then puts each child in its cell. The count comes from the constraint or from the group's
 * own size. In flexible mode MinHeight reads the current width, so the horizontal pass must have
 * settled that width before heights are asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/FieldTable.h"

namespace {
// Rounds up, so a partly filled line counts as a whole one: 7 children at 3 per line give (7 + 2)
// / 3 = 3 lines.
int CeilDiv(int count, int per) { return per <= 0 ? count : (count + per - 1) / per; }
}  // namespace

float GridLayoutGroup::WidthFor(int columns) const {
    // There is one gap fewer than there are columns, so the last spacing is taken off again. Three
    // columns of 100 with spacing 10 and no padding give 110 * 3 - 10 = 320.
    return Padding().Horizontal() + (_cellSize.x + _spacing.x) * static_cast<float>(columns) - _spacing.x;
}

float GridLayoutGroup::MinWidth() const {
    const int count = static_cast<int>(RectChildren().size());
    if (_constraint == Constraint::FixedColumnCount) return WidthFor(_constraintCount);
    if (_constraint == Constraint::FixedRowCount) return WidthFor(CeilDiv(count, _constraintCount));
    return WidthFor(1);
}

float GridLayoutGroup::PreferredWidth() const {
    const int count = static_cast<int>(RectChildren().size());
    if (_constraint != Constraint::Flexible) return MinWidth();
    // Aims at a roughly square grid: for 10 children the square root is about 3.16, which rounds
    // up to 4 columns.
    return WidthFor(static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
}

float GridLayoutGroup::MinHeight() const {
    const int count = static_cast<int>(RectChildren().size());
    int rows = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
    } else {
        const float width = OwnSize().x;
        // Spacing is added to the room because the last column has no gap after it: 320 of room
        // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps a rounding
        // error from dropping a column that fits exactly. The fit in SetLayoutVertical uses the
        // same sum; change both together, or the reported height may no longer match the rows laid
        // out.
        const int columns = std::max(1, static_cast<int>(std::floor((width - Padding().Horizontal() + _spacing.x + 0.001f) /
                                                                    (_cellSize.x + _spacing.x))));
        rows = CeilDiv(count, columns);
    }
    return Padding().Vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(rows) - _spacing.y;
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes first; every position is set in the vertical pass, once the group's own size is known.
    for (RectTransform* child : RectChildren()) {
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetSizeDelta(_cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const std::vector<RectTransform*> children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const Vector2 size = OwnSize();
    int columns = 1, rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        if (count > columns) rows = CeilDiv(count, columns);
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        if (count > rows) columns = CeilDiv(count, rows);
    } else {
        auto fit = [](float room, float cell, float spacing) {
            if (cell + spacing <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((room + spacing + 0.001f) / (cell + spacing))));
        };
        columns = fit(size.x - Padding().Horizontal(), _cellSize.x, _spacing.x);
        rows = fit(size.y - Padding().Vertical(), _cellSize.y, _spacing.y);
    }
    // Reads the corner's number as two bits, 1 for right and 2 for lower, so LowerLeft (2) gives
    // cornerX 0 and cornerY 1. Renumbering the enum would break this.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int perLine = 0, actualColumns = 0, actualRows = 0;
    if (_startAxis == StartAxis::Horizontal) {
        perLine = columns;
        // Limits the counts to the cells in use, so that alignment moves the occupied block and
        // not empty columns. With 5 columns and 3 children actualColumns is 3, while perLine stays
        // 5.
        actualColumns = std::clamp(columns, 1, count);
        actualRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        perLine = rows;
        actualRows = std::clamp(rows, 1, count);
        actualColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }
    const Vector2 required{static_cast<float>(actualColumns) * _cellSize.x + static_cast<float>(actualColumns - 1) * _spacing.x,
                           static_cast<float>(actualRows) * _cellSize.y + static_cast<float>(actualRows - 1) * _spacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = 0, y = 0;
        if (_startAxis == StartAxis::Horizontal) {
            // With 3 per line, child 5 lands in column 2, row 1 here, and in column 1, row 2 when
            // the start axis is vertical.
            x = i % perLine;
            y = i / perLine;
        } else {
            x = i / perLine;
            y = i % perLine;
        }
        // Mirrors the index for a right-hand start corner: with 3 columns in use, 0 becomes 2 and
        // 2 becomes 0.
        if (cornerX == 1) x = actualColumns - 1 - x;
        if (cornerY == 1) y = actualRows - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
    }
}

const FieldTable& GridLayoutGroup::Fields() const {
    static constexpr const char* corners[] = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
    static constexpr const char* axes[] = {"Horizontal", "Vertical"};
    static constexpr const char* constraints[] = {"Flexible", "FixedColumnCount", "FixedRowCount"};
    // The constraint count goes through its setter, so a value below 1 is raised to 1; it can
    // become perLine, which is used as a divisor.
    static const FieldTable table{LayoutGroup::Fields(),
                                  {Field::Of<&GridLayoutGroup::_cellSize>("cellSize"),
                                   Field::Of<&GridLayoutGroup::_spacing>("spacing"),
                                   Field::Of<&GridLayoutGroup::_startCorner>("startCorner", corners),
                                   Field::Of<&GridLayoutGroup::_startAxis>("startAxis", axes),
                                   Field::Of<&GridLayoutGroup::_constraint>("constraint", constraints),
                                   Field::Set<&GridLayoutGroup::SetConstraintCount>("constraintCount")}};
    return table;
}

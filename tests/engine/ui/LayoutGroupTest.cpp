/*
 * Checks the rectangles that layout groups and size fitters give to their elements. A test builds
 * a small tree, sets the layout options, calls Canvas::ForceUpdateCanvases and then reads screen
 * rectangles; after a change of options, text or active state it calls it again before looking.
 * Children start with sizes or positions that differ from the expected ones, so a match shows that
 * the layout did the work. Screen y grows upwards while columns and grids fill downwards, hence
 * the subtractions from a group's top edge.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
class LayoutGroupTest : public UiFixture {};

// A 200 x 300 group in the middle of the screen: x 300..500, y 150..450.
TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenFromTheTopWithPaddingAndSpacing) {
    RectTransform& group = Element("group", nullptr, {0, 0}, {200, 300});
    auto* layout = group.gameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({10, 10, 10, 10});
    layout->SetSpacing(5);
    // Expansion is off at first, so the children keep their own sizes and pack against the top,
    // and the spare room stays below them.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // The odd position is there to be overwritten: the group places the child, whatever it was set
    // to before.
    RectTransform& first = Element("first", &group.transform(), {123, 45}, {100, 40});
    RectTransform& second = Element("second", &group.transform(), {0, 0}, {100, 60});
    RectTransform& ignored = Element("ignored", &group.transform(), {0, 0}, {50, 50});
    ignored.gameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);

    Canvas::ForceUpdateCanvases();
    // The padding puts the left edge at 300 + 10 and the top at 450 - 10 = 440, so the first
    // child's bottom is at 400. The second starts 5 lower, at 395, and ends at 335.
    ExpectRect(first.ScreenRect(), {310, 400, 100, 40});
    ExpectRect(second.ScreenRect(), {310, 335, 100, 60});
    // Left out of the layout, it keeps its own place, 50 x 50 around the screen's middle, and adds
    // nothing to the preferred height below.
    ExpectRect(ignored.ScreenRect(), {375, 275, 50, 50});
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 10 + 40 + 5 + 60 + 10);

    // Controlled widths fill the group inside its padding; centred children sit in the middle.
    layout->SetChildControlWidth(true);
    // Width is now the group's business: 200 - 10 - 10 = 180. Heights are still the children's
    // own, as control of the height was not turned on.
    layout->SetChildForceExpandWidth(true);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    Canvas::ForceUpdateCanvases();
    // 125 units of content in 300: 87.5 free above, so the first child's top is at 450 - 97.5.
    ExpectRect(first.ScreenRect(), {310, 352.5f - 40, 180, 40});
    ExpectRect(second.ScreenRect(), {310, 352.5f - 45 - 60, 180, 60});

    // Inactive children take no room.
    first.gameObject().SetActive(false);
    Canvas::ForceUpdateCanvases();
    // With one child left the content is 10 + 60 + 10 = 80, which leaves 110 free on either side.
    // The child's top is then at 450 - 110 - 10 = 330 and its middle at 300; a gap still kept for
    // the hidden sibling would shift it.
    EXPECT_NEAR(second.ScreenRect().Center().y, 300, 0.01f);
}

TEST_F(LayoutGroupTest, FlexibleChildrenShareTheRoomLeftInARow) {
    RectTransform& group = Element("row", nullptr, {0, 0}, {300, 50});
    auto* layout = group.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandWidth(false);
    RectTransform& fixed = Element("fixed", &group.transform(), {}, {0, 50});
    fixed.gameObject().AddComponent<LayoutElement>()->SetPreferredWidth(100);
    RectTransform& grow = Element("grow", &group.transform(), {}, {0, 50});
    auto* element = grow.gameObject().AddComponent<LayoutElement>();
    element->SetPreferredWidth(50);
    // Preferred widths are served first, 100 + 50 of the 300. The 150 left go to the child with a
    // flexible share, so it ends at 50 + 150 = 200, while the fixed one stays at 100.
    element->SetFlexibleWidth(1);
    Canvas::ForceUpdateCanvases();
    ExpectRect(fixed.ScreenRect(), {250, 275, 100, 50});
    ExpectRect(grow.ScreenRect(), {350, 275, 200, 50});
}

// One placement to check: the grid's corner and axis, which of the five cells to look at, and
// where it should be.
struct GridCase {
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::StartAxis axis;
    int index;
    Vector2 expectedTopLeft;  // screen x, and distance down from the group's top
};

class GridLayoutTest : public UiFixture, public ::testing::WithParamInterface<GridCase> {};

// Five 100 x 50 cells with 10 units of spacing in three columns, in a 320 x 200 group
// (x 240..560, top at y 400).
TEST_P(GridLayoutTest, CellsFillFromTheStartCornerAlongTheStartAxis) {
    const GridCase& c = GetParam();
    RectTransform& group = Element("grid", nullptr, {0, 0}, {320, 200});
    auto* grid = group.gameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    std::vector<RectTransform*> cells;
    // Cells start at 1 x 1, so the 100 x 50 checked below can only come from the grid.
    for (int i = 0; i < 5; ++i) cells.push_back(&Element("cell" + std::to_string(i), &group.transform(), {}, {1, 1}));
    Canvas::ForceUpdateCanvases();
    const Rect cell = cells[static_cast<std::size_t>(c.index)]->ScreenRect();
    EXPECT_NEAR(cell.x, c.expectedTopLeft.x, 0.01f);
    // The cell's top edge is y plus height; taken from the group's top at 400 it gives the
    // distance down that the case lists.
    EXPECT_NEAR(400 - (cell.y + cell.height), c.expectedTopLeft.y, 0.01f);
    EXPECT_NEAR(cell.width, 100, 0.01f);
    EXPECT_NEAR(cell.height, 50, 0.01f);
    // Five cells in three columns need two rows, 50 + 10 + 50 = 110, whichever corner and axis are
    // used.
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 110);
}

// Columns start at x 240, 350 and 460, rows at 0 and 60 down. Cell 4 filled along rows is the
// second of the second row, (350, 60). From the lower left, cell 0 is 60 down and not 150: the
// corner is that of the block of cells, which stays at the group's top. Along the vertical axis a
// column holds two cells, so cell 1 is below cell 0 and cell 2 starts the next column.
INSTANTIATE_TEST_SUITE_P(
    Corners, GridLayoutTest,
    ::testing::Values(GridCase{GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal, 0, {240, 0}},
                      GridCase{GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal, 2, {460, 0}},
                      GridCase{GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal, 4, {350, 60}},
                      GridCase{GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::StartAxis::Horizontal, 0, {460, 0}},
                      GridCase{GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::StartAxis::Horizontal, 0, {240, 60}},
                      GridCase{GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Vertical, 1, {240, 60}},
                      GridCase{GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Vertical, 2, {350, 0}}));

TEST_F(LayoutGroupTest, ContentSizeFitterTakesTheTextsPreferredSize) {
    RectTransform& label = Element("label", nullptr, {0, 0}, {10, 10});
    auto* text = label.gameObject().AddComponent<Text>();
    text->SetFontSize(24);
    text->SetText("Hello");
    auto* fitter = label.gameObject().AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Canvas::ForceUpdateCanvases();
    // Must match the text's style and size, since its measurements are the expected ones.
    const Font& font = Font::Get(FontStyle::Normal, 24);
    EXPECT_FLOAT_EQ(label.Size().x, static_cast<float>(font.Measure("Hello")));
    EXPECT_FLOAT_EQ(label.Size().y, static_cast<float>(font.LineHeight()));

    text->SetText("Hello there, a much longer line");
    Canvas::ForceUpdateCanvases();
    EXPECT_GT(label.Size().x, static_cast<float>(font.Measure("Hello")) * 3);
    // The height is still one line: the fitter widens the label to the whole text, so nothing
    // wraps.
    EXPECT_FLOAT_EQ(label.Size().y, static_cast<float>(font.LineHeight()));
}

TEST_F(LayoutGroupTest, FittedColumnGrowsWithItsWrappedTexts) {
    // A 150 wide column whose height follows its rows; the text wraps at the width the column gives it.
    RectTransform& column = Element("column", nullptr, {0, 0}, {150, 0});
    auto* layout = column.gameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandHeight(false);
    // The fitter handles the height alone, so the column keeps its 150 width. That width has to
    // reach the label before any height is known, because it decides the number of lines.
    column.gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform& label = Element("label", &column.transform(), {}, {0, 0});
    auto* text = label.gameObject().AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("one two three four five six seven eight nine ten");
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(label.Size().x, 150, 0.01f);
    // The line count is taken from the text and not written down, so the test holds for whatever
    // widths the font has. With no padding or spacing set, the column is exactly its lines high.
    const int lines = text->LineCount();
    EXPECT_GT(lines, 1);
    EXPECT_NEAR(column.Size().y, static_cast<float>(lines * Font::Get(FontStyle::Normal, 20).LineHeight()), 0.01f);
}
}  // namespace

/*
 * Builds the guide scene in a GL context and checks its layout, its contents and its reaction to
 * the pointer. One panel holds everything: row 0 has the section labels, row 1 the ten page
 * buttons, and rows 2 to 11 one page each, so showing a page means enabling its row. The contents
 * are compared with guidePages(), item by item in the same order. Hovering a button shows its page
 * for as long as the pointer rests there, while a press selects the page that is shown otherwise
 * and on later visits.
 */
#include "menus/SceneHelp.h"
#include "menus/GuidePages.h"
#include "render/Coordinates.h"
#include "support/GlFixture.h"
#include "ui/HudButton.h"
#include "ui/HudImage.h"
#include "ui/HudLabel.h"
#include "ui/HudTextStatic.h"

#include <glad/gl.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The guide scene built with the game's generated pictures and fonts, driven through its
// onMouse in screen reference pixels as the window's input handlers do.
namespace {
const int panelLeft = -879, panelTop = 459;  // the 1758 × 918 frame, centred
// Page p lives in panel row p + 2, so page 9 is row 11, the last of the twelve.
const int pageRows = 10, firstPageRow = 2;

// The vertices a static text uploaded: equal vertices and texture mean the same characters in
// the same font.
std::vector<float> uploadedVertices(const ImageTextStatic& text) {
    // Reads the data back from GL, so a current context is needed. The buffer's own size decides
    // how many floats come back; an empty buffer gives an empty list.
    glBindBuffer(GL_ARRAY_BUFFER, text.vertexBuffer);
    GLint bytes = 0;
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
    std::vector<float> vertices(static_cast<std::size_t>(bytes) / sizeof(float));
    if (bytes > 0)
        glGetBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return vertices;
}

void expectSameText(const ImageTextStatic& shown, int font, const std::string& text, const std::string& where) {
    // The reference text is built at position 0, 0 in white, whatever the shown text uses. The
    // comparison therefore relies on position and colour staying out of the uploaded vertices;
    // callers check those separately.
    ImageTextStatic expected(font, text, 0, 0, Color{1, 1, 1, 1});
    // Without this, a string that produced no quads at all would count as equal to another empty
    // one.
    ASSERT_GT(expected.quadCount, 0) << where;
    // The texture stands for the font, which tells apart two fonts whose vertices happen to agree.
    EXPECT_EQ(shown.texture, expected.texture) << where << ": font";
    EXPECT_EQ(shown.quadCount, expected.quadCount) << where;
    EXPECT_EQ(shown.lineCount, expected.lineCount) << where;
    EXPECT_EQ(uploadedVertices(shown), uploadedVertices(expected)) << where;
}

void expectColor(const Color& c, float r, float g, float b, const std::string& where) {
    EXPECT_FLOAT_EQ(c.r, r) << where;
    EXPECT_FLOAT_EQ(c.g, g) << where;
    EXPECT_FLOAT_EQ(c.b, b) << where;
    // Every colour checked through here has to be fully opaque.
    EXPECT_FLOAT_EQ(c.a, 1.0f) << where;
}

class SceneHelpTest : public GlFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, because building the scene creates textures and buffers.
        GlFixture::SetUp();
        guide = std::make_unique<SceneHelp>();
    }
    void TearDown() override {
        // The scene is destroyed while the fixture is still up, in the reverse order of SetUp.
        guide.reset();
        GlFixture::TearDown();
    }
    HudPanel& panel() { return *guide->guidePanel; }
    HudButton* pageButton(int index) {
        // Gives nullptr if the component is not a HudButton; the index itself is not checked and
        // must be 0 to 9.
        return dynamic_cast<HudButton*>(panel().rows[1].components[static_cast<std::size_t>(index)].get());
    }
    // A point 40 pixels into a page button's shape and 30 below its top, in screen pixels.
    void moveOverPageButton(int index, MouseAction action = MouseAction::Move) {
        HudButton* button = pageButton(index);
        // Offsets are relative to the panel's top-left corner, with y growing upward. Button 3 at
        // (295, -399) gives x = -879 + 295 + 49 = -535 and y = 459 - 399 - 39 = 21.
        guide->onMouse(static_cast<float>(panelLeft + HudComponent::wholePixels(button->offsetX) + 9 + 40),
                       static_cast<float>(panelTop + HudComponent::wholePixels(button->offsetY) - 9 - 30), action);
    }
    // Over the content area, away from every button.
    void moveAway() { guide->onMouse(300, 0, MouseAction::Move); }
    // The pages (0 to 9) whose rows are enabled.
    std::vector<int> shownPages() {
        // A list instead of a single number, so that two pages enabled at once, or none, fail the
        // comparison.
        std::vector<int> shown;
        for (int p = 0; p < pageRows; ++p)
            if (panel().rows[static_cast<std::size_t>(p + firstPageRow)].enabled)
                shown.push_back(p);
        return shown;
    }
    std::vector<int> litPageButtons() {
        std::vector<int> lit;
        for (int k = 0; k < pageRows; ++k)
            if (pageButton(k)->hilighted)
                lit.push_back(k);
        return lit;
    }
    void runTransition(bool out) {
        out ? guide->startTransitionOut(0) : guide->startTransitionIn(0);
        // At most 100 steps of 0.02, 2.0 in all, so a transition that never ends fails the
        // assertion below instead of hanging the test.
        for (int frame = 0; frame < 100 && guide->transitionState != Scene::None; ++frame)
            guide->update(0.02f);
        ASSERT_EQ(guide->transitionState, Scene::None);
    }

    std::unique_ptr<SceneHelp> guide;
};

TEST_F(SceneHelpTest, OnePanelCentredWithTheSectionLabelsAndBack) {
    ASSERT_EQ(guide->panels.size(), 1u);
    EXPECT_EQ(guide->panels.front().get(), guide->guidePanel);
    EXPECT_EQ(HudComponent::wholePixels(panel().x), panelLeft);
    EXPECT_EQ(HudComponent::wholePixels(panel().y), panelTop);
    ASSERT_EQ(panel().rows.size(), 12u);
    ASSERT_EQ(panel().rows[0].components.size(), 4u);
    const char* const titles[] = {"About", "Navigation", "Combat"};
    // The labels stand 204 apart, the same distance as the first button lines at -195, -399 and
    // -603, so each section's buttons begin 71 below its label.
    const int labelY[] = {-124, -328, -532};
    for (int i = 0; i < 3; ++i) {
        auto* label = dynamic_cast<HudLabel*>(panel().rows[0].components[static_cast<std::size_t>(i)].get());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->texts, std::vector<std::string>{titles[i]});
        EXPECT_EQ(HudComponent::wholePixels(label->offsetX), 56);
        EXPECT_EQ(HudComponent::wholePixels(label->offsetY), labelY[i]);
        ASSERT_EQ(label->icons.size(), 1u);
        EXPECT_NE(label->icons[0]->texture, 0u) << titles[i] << " icon";
    }
    // Back: its shape starts 9 pixels inside (55, −789).
    EXPECT_EQ(guide->onMouse(panelLeft + 64 + 100, panelTop - 798 - 30, MouseAction::Press), 1501);
}

TEST_F(SceneHelpTest, PageButtonsStandFourToALineUnderTheirSections) {
    struct Case {
        int index;
        const char* caption;
        int x, y;
    };
    const Case cases[] = {
        // clang-format off
        {0, "1", 73, -195},  {1, "1", 73, -399},  {2, "2", 184, -399}, {3, "3", 295, -399}, {4, "1", 73, -603},
        {7, "4", 406, -603}, {8, "5", 73, -681},  {9, "6", 184, -681},
        // clang-format on
    };
    ASSERT_EQ(panel().rows[1].components.size(), 10u);
    for (const Case& c : cases) {
        HudButton* button = pageButton(c.index);
        ASSERT_NE(button, nullptr);
        std::string where = "page button " + std::to_string(c.index);
        // Ids run through all ten buttons, while the captions start again at 1 in each section.
        EXPECT_EQ(button->id, c.index + 1) << where;
        EXPECT_EQ(HudComponent::wholePixels(button->offsetX), c.x) << where;
        EXPECT_EQ(HudComponent::wholePixels(button->offsetY), c.y) << where;
        expectSameText(*button->caption, 37, c.caption, where);
    }
}

// Every item of every page: the table's text in the heading or the body font and colour at
// x 620, or the screenshot at its own size with its corner at (657, −273).
TEST_F(SceneHelpTest, EveryPageShowsItsTextsAndScreenshots) {
    for (int p = 0; p < pageRows; ++p) {
        const std::vector<GuideItem>& items = guidePages()[static_cast<std::size_t>(p)];
        const HudPanel::Row& row = panel().rows[static_cast<std::size_t>(p + firstPageRow)];
        // One component per item, in table order; the loop below uses the same index for both and
        // would read past the row if the counts differed.
        ASSERT_EQ(row.components.size(), items.size()) << "page " << p;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const GuideItem& item = items[i];
            std::string where = "page " + std::to_string(p) + " item " + std::to_string(i);
            if (item.kind == GuideItemKind::Screenshot) {
                auto* image = dynamic_cast<HudImage*>(row.components[i].get());
                ASSERT_NE(image, nullptr) << where;
                // Texture 0 is GL's "no texture", so this fails if the picture named in the table
                // did not load.
                EXPECT_NE(image->picture.texture, 0u) << where << ": " << item.text;
                EXPECT_GT(image->picture.width, 0.0f) << where;
                // Equal to the source size, so the screenshot is drawn unscaled.
                EXPECT_EQ(image->picture.width, static_cast<float>(image->picture.sourceWidth)) << where;
                EXPECT_EQ(image->picture.height, static_cast<float>(image->picture.sourceHeight)) << where;
                EXPECT_EQ(HudComponent::wholePixels(image->picture.offsetX), 657) << where;
                EXPECT_EQ(HudComponent::wholePixels(image->picture.offsetY), -273) << where;
                expectColor(image->picture.color, 1.0f, 1.0f, 1.0f, where);
                // The remaining checks apply to texts only.
                continue;
            }
            auto* text = dynamic_cast<HudTextStatic*>(row.components[i].get());
            ASSERT_NE(text, nullptr) << where;
            ASSERT_NE(text->text, nullptr) << where;
            EXPECT_FLOAT_EQ(text->text->offsetX, coords::toGL(620)) << where;
            EXPECT_FLOAT_EQ(text->text->offsetY, coords::toGL(static_cast<float>(item.y))) << where;
            bool heading = item.kind == GuideItemKind::Heading;
            // A heading differs from a subheading by font alone, and a subheading from a body by
            // colour alone, so both checks are needed to tell the three kinds apart.
            expectSameText(*text->text, heading ? 33 : 26, item.text, where);
            if (item.kind == GuideItemKind::Body)
                expectColor(text->text->color, 0.61f, 0.78f, 0.99f, where);
            else
                expectColor(text->text->color, 0.8f, 0.89f, 0.99f, where);
        }
    }
}

TEST_F(SceneHelpTest, OpensOnAboutAndFollowsTheHoveredPageButton) {
    EXPECT_EQ(shownPages(), std::vector<int>{0});
    EXPECT_EQ(litPageButtons(), std::vector<int>{0});

    moveOverPageButton(3);  // Navigation 3: Rewards
    EXPECT_EQ(shownPages(), std::vector<int>{3});
    EXPECT_EQ(litPageButtons(), std::vector<int>{3});
    // Button 3 was only hovered, so page 0 is still the selected one.
    moveAway();
    EXPECT_EQ(shownPages(), std::vector<int>{0}) << "back to the selected page";
    EXPECT_EQ(litPageButtons(), std::vector<int>{0});

    moveOverPageButton(8, MouseAction::Press);  // Combat 5
    EXPECT_EQ(panel().rows[1].selected, 8);
    // Hovering wins over the selection for as long as it lasts, but does not change it: page 8
    // returns once the pointer leaves.
    moveOverPageButton(9);
    EXPECT_EQ(shownPages(), std::vector<int>{9});
    moveAway();
    EXPECT_EQ(shownPages(), std::vector<int>{8});
    EXPECT_EQ(litPageButtons(), std::vector<int>{8});
}

TEST_F(SceneHelpTest, ThePageChosenLastIsShownOnTheNextVisit) {
    runTransition(false);
    moveOverPageButton(6, MouseAction::Press);  // Combat 3
    runTransition(true);
    runTransition(false);
    EXPECT_EQ(shownPages(), std::vector<int>{6});
    EXPECT_EQ(litPageButtons(), std::vector<int>{6});
    // The pointer was last on button 6, which alone could have kept page 6 on show; moving away
    // proves that the page comes from the selection.
    moveAway();
    EXPECT_EQ(shownPages(), std::vector<int>{6});
}
}

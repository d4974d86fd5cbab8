/*
 * Pins down how HudPanel passes pointer events on to the components in its rows and keeps their
 * hilights, selections and quantities. The panel owns the probes, and the tests keep raw pointers
 * to them to read what it did. Pointer events go in through the fixture's helpers; results come
 * back as the returned id, the probes' records and the state of the panel's rows.
 */
#include "support/MouseActions.h"
#include "ui/HudPanel.h"

#include <gtest/gtest.h>

namespace {
// A widget that reports its id inside a 10 × 10 box hanging down from (left, top), and
// records what the panel does to it.
class Probe : public HudComponent {
public:
    Probe(int probeId, float boxLeft, float boxTop) : id(probeId), left(boxLeft), top(boxTop) {}
    void draw(float, float, float) override { ++draws; }
    // Counts the event before testing the box, so misses count too. The right and bottom edges are
    // left out: x 10 belongs to component 1 and not to component 0, so neighbours never both
    // answer.
    int onMouse(float x, float y, MouseAction) override {
        ++events;
        return x >= left && x < left + 10 && y <= top && y > top - 10 ? id : 0;
    }
    void setHilight(bool on) override { hilighted = on; }
    void setMode(Mode newMode) override { mode = newMode; }
    void setValue(float v) override { value = v; }

    int id;
    float left, top;
    int draws = 0, events = 0;
    // Starts at a value no test sets, so a quantity of 0 can be told from one that was never
    // written.
    float value = -1;
};

// Rows stacked downwards, row r at y −10r; component k of a row at x 10k.
class HudPanelRulesTest : public ::testing::Test {
protected:
    // The + 1 keeps ids clear of 0, the answer for a miss: row 1, component 1 gets 102. The
    // returned pointer is good only while the panel lives.
    Probe* add(int row, int k) {
        return panel.add(std::make_unique<Probe>(100 * row + k + 1, 10.0f * k, -10.0f * row), row);
    }
    // Aims at the middle of the probe's box: row 1, component 1 is hit at (15, −15).
    int move(int row, int k, MouseAction action = MouseAction::Move) {
        return panel.onMouse(10.0f * k + 5, -10.0f * row - 5, action);
    }
    int press(int row, int k) { return move(row, k, MouseAction::Press); }
    int away() { return panel.onMouse(-10000, -10000, MouseAction::Move); }

    HudPanel panel{nullptr, HitShape{}};
};

TEST_F(HudPanelRulesTest, PlainRowsLightOnHoverOnly) {
    Probe* a = add(0, 0);
    Probe* b = add(0, 1);
    EXPECT_EQ(move(0, 1), 2);
    EXPECT_FALSE(a->hilighted);
    EXPECT_TRUE(b->hilighted);
    EXPECT_EQ(press(0, 1), 2);
    EXPECT_EQ(panel.rows[0].selected, -1) << "row 0 remembers nothing";
    EXPECT_EQ(away(), 0);
    EXPECT_FALSE(b->hilighted);
}

TEST_F(HudPanelRulesTest, SelectionRowKeepsThePressedItemLit) {
    Probe* first = add(1, 0);
    Probe* second = add(1, 1);
    EXPECT_EQ(press(1, 1), 102);
    EXPECT_EQ(panel.rows[1].selected, 1);
    EXPECT_TRUE(second->hilighted);
    away();
    EXPECT_TRUE(second->hilighted) << "the selection stays lit with the pointer elsewhere";
    move(1, 0);
    EXPECT_TRUE(first->hilighted);
    EXPECT_FALSE(second->hilighted) << "hovering another item darkens the selection";
    EXPECT_EQ(panel.rows[1].selected, 1) << "hovering does not select";
    away();
    EXPECT_FALSE(first->hilighted);
    EXPECT_TRUE(second->hilighted);
}

TEST_F(HudPanelRulesTest, APressInOneRowFromRow2OnClearsTheOthers) {
    add(1, 0);
    Probe* row2 = add(2, 0);
    Probe* row3 = add(3, 0);
    Probe* row4 = add(4, 0);
    // select leaves other rows alone: row 2 is still lit after row 4 is selected. The clearing
    // checked further down therefore comes from the press.
    panel.select(2, 0);
    panel.select(4, 0);
    EXPECT_TRUE(row2->hilighted);
    EXPECT_EQ(press(3, 0), 301);
    EXPECT_EQ(panel.rows[2].selected, -1);
    EXPECT_EQ(panel.rows[4].selected, -1);
    EXPECT_EQ(panel.rows[3].selected, 0);
    EXPECT_FALSE(row2->hilighted);
    EXPECT_FALSE(row4->hilighted);
    EXPECT_TRUE(row3->hilighted);
}

TEST_F(HudPanelRulesTest, RowPagesFollowRow1) {
    for (int k = 0; k < 3; ++k)
        add(1, k);
    for (int row = 2; row <= 4; ++row)
        add(row, 0);
    panel.rowPagesFollowRow1 = true;
    struct Step {
        const char* what;
        int row, k;
        MouseAction action;
        int shown;
    };
    // The steps share one panel, and the last one needs the selection made by the first. Item n
    // shows row n + 2, so item 2 enables row 4 and disables rows 2 and 3. Row -1 means the pointer
    // is off the panel's components.
    const Step steps[] = {
        {"pressing item 0 shows row 2", 1, 0, mouse::press, 0},
        {"hovering item 2 is enough to show row 4", 1, 2, mouse::move, 2},
        {"with the pointer outside row 1 the selection decides", -1, 0, mouse::move, 0},
    };
    for (const Step& s : steps) {
        if (s.row < 0)
            away();
        else
            move(s.row, s.k, s.action);
        EXPECT_EQ(panel.shownRowPage, s.shown) << s.what;
        for (int row = 2; row <= 4; ++row)
            EXPECT_EQ(panel.rows[static_cast<std::size_t>(row)].enabled, row == s.shown + 2)
                << s.what << ", row " << row;
    }
    panel.showRowPage(-1);
    panel.showRowPage(3);
    EXPECT_EQ(panel.shownRowPage, 0) << "no page -1 and no row 5";
    EXPECT_TRUE(panel.rows[2].enabled);
}

TEST_F(HudPanelRulesTest, DisabledRowsGetNoEventsAndAreNotDrawn) {
    Probe* plain = add(0, 0);
    Probe* hidden = add(2, 0);
    move(2, 0);
    EXPECT_TRUE(hidden->hilighted);
    panel.rows[2].enabled = false;
    // Taken after the first move, so neither the move over the hidden probe nor the one away from
    // it may add to the count.
    int eventsBefore = hidden->events;
    EXPECT_EQ(move(2, 0), 0);
    away();
    EXPECT_EQ(hidden->events, eventsBefore);
    EXPECT_TRUE(hidden->hilighted) << "a disabled row keeps the hilights it had";
    panel.draw(1.0f);
    EXPECT_EQ(plain->draws, 1);
    EXPECT_EQ(hidden->draws, 0);
}

TEST_F(HudPanelRulesTest, OverlapsAndModes) {
    Probe* under = add(0, 0);
    // Covers the same box as the probe with id 1. Both get the event and light up, but only one id
    // can be returned.
    Probe* over = panel.add(std::make_unique<Probe>(9, 0.0f, 0.0f), 0);
    EXPECT_EQ(move(0, 0), 9) << "the later component's id";
    EXPECT_TRUE(under->hilighted);
    EXPECT_TRUE(over->hilighted);

    over->mode = HudComponent::Disabled;
    EXPECT_EQ(move(0, 0), 9) << "the id is returned whatever the mode";
    EXPECT_FALSE(over->hilighted) << "only a normal component lights";
    EXPECT_TRUE(under->hilighted);
}

TEST_F(HudPanelRulesTest, SelectAndSetQuantities) {
    Probe* a = add(1, 0);
    Probe* b = add(1, 1);
    panel.select(1, 0);
    panel.select(1, 1);
    EXPECT_FALSE(a->hilighted);
    EXPECT_TRUE(b->hilighted);
    // Three kinds of bad index: item 2 in a row of two, item -1, and a row that does not exist.
    panel.select(1, 2);
    panel.select(1, -1);
    panel.select(7, 0);
    EXPECT_EQ(panel.rows[1].selected, 1) << "out of range changes nothing";

    Probe* q0 = add(0, 0);
    Probe* q1 = add(0, 1);
    // Values go to row 0 in order. The third has no component to go to and is dropped, and a
    // quantity of 0 also disables its component.
    panel.setQuantities({3, 0, 5});
    EXPECT_EQ(q0->value, 3);
    EXPECT_EQ(q0->mode, HudComponent::Normal);
    EXPECT_EQ(q1->value, 0);
    EXPECT_EQ(q1->mode, HudComponent::Disabled);
    panel.setQuantities({4});
    EXPECT_EQ(q1->value, 0) << "only as many as there are values";

    EXPECT_EQ(panel.addComponent(std::make_unique<Probe>(1, 0.0f, 0.0f), -1), nullptr);
    // Adding to row 6 creates the rows missing before it. Row 5 gets no component, yet it starts
    // enabled and with nothing selected.
    EXPECT_NE(panel.addComponent(std::make_unique<Probe>(1, 0.0f, 0.0f), 6), nullptr);
    EXPECT_EQ(panel.rows.size(), 7u);
    EXPECT_TRUE(panel.rows[5].enabled);
    EXPECT_EQ(panel.rows[5].selected, -1);
}
}

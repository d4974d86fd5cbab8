/*
 * Holds the guide's wording and layout as data: a table of sections for the left side, and a list
 * of pages that are themselves lists of items with a kind, a height and a text. guidePages()
 * builds the list at its first call and hands out the same one afterwards, while guideSections is
 * a plain constant table. The two are tied by position alone: the page counts 1, 3 and 6 add up to
 * the ten pages, in the same order. Adding, removing or moving a page between sections therefore
 * means changing both.
 */
#include "menus/GuidePages.h"

namespace {
// Heights are negative because they count down from the panel's top. Every page has one heading at
// this height and starts its first text or subheading 43 pixels lower, at -173. Moving the heading
// alone changes that gap, since the -173 is written out in each page.
const int headingY = -130;
// Leaves room for three lines of body text: starting at -173 and taking 26 pixels each, they end
// at -251, 22 pixels above the picture. The pages with a screenshot all have a body of three
// lines. A fourth line would reach down to -277 and run into the picture.
const int screenshotY = -273;

using K = GuideItemKind;

// Nothing here measures the text, so the heights are fixed numbers that have to be worked out
// again when a text gains or loses a line. Where subheadings and bodies alternate, a body starts
// 26 pixels below its subheading, and the next subheading follows after the body's lines and one
// blank line, again 26 pixels each. The Shop text, for example, has six lines from -563, so the
// next subheading stands at -563 - 7 * 26 = -745. The single line of Reveal at -199 puts Swap at
// -199 - 2 * 26 = -251.
std::vector<std::vector<GuideItem>> buildPages() {
    // The outer braces hold the pages and the next ones the items of a page. Neighbouring string
    // literals join into one text, so a line ends only where a \n is written, and a blank line is
    // a \n by itself. The items keep bare pointers to these literals, which live as long as the
    // program, so copying the items into the vectors leaves the pointers valid. A text put
    // together at run time would need storage that outlasts the list.
    return {
        // About 1
        {
            {K::Heading, headingY, "About"},
            {K::Body, -173,
             "This guide will probably make more sense once you've played the game a bit.\n"
             "\n"
             "Start by playing the beginner and easy difficulty levels and beginner maps.\n"},
        },
        // Navigation 1
        {
            {K::Heading, headingY, "Overview"},
            {K::Body, -173,
             "On the star map there are start points and possible exit points.  To win \n"
             "you must get from any of the start points to the exit.  There is only \n"
             "one exit, and it's located at one of the possible exit points.\n"},
            {K::Screenshot, screenshotY, "Tutorial Navigation Screenshot Main.png"},
        },
        // Navigation 2
        {
            {K::Heading, headingY, "Overview (Continued)"},
            {K::Body, -173,
             "All points are hidden until discovered, except for the start points.\n"
             "Every star map has a fixed layout with rewards in randomized locations.\n"
             "To find the exit, you must unlock rewards as you navigate the star map,\n"
             "and travel to possible exit points directly.  To unlock a point, you must \n"
             "enter it, and defeat the space station guarding it.  You can travel to \n"
             "any discovered point at any time.  There's no need to follow a fixed path.\n"
             "\n"
             "The rewards HUD is located in the bottom left corner of your screen.  \n"
             "It shows the quantities of each reward left on the star map to help you \n"
             "keep track of them.\n"
             "\n"
             "The top HUD is located at the top of your screen.  It shows the current \n"
             "difficulty level, the number of rounds that you have played so far, and \n"
             "the quantity of lives and coins that you have left.\n"},
        },
        // Navigation 3
        {
            {K::Heading, headingY, "Rewards"},
            {K::SubHeading, -173, "Reveal"},
            {K::Body, -199, "  Makes the location of the exit visible."},
            {K::SubHeading, -251, "Swap"},
            {K::Body, -277, "  Moves the exit from it's current location to another possible exit point."},
            {K::SubHeading, -329, "Life"},
            {K::Body, -355,
             "  During combat every time you lose a ship you lose a life.  If you lose all \n"
             "  your lives you lose the game.  Lives are primarily gained on the star \n"
             "  map and lost during combat."},
            {K::SubHeading, -459, "Coin\n"},
            {K::Body, -485, "  Used to buy rewards from shops.  Gained, lost and used on the star map."},
            {K::SubHeading, -537, "Shop\n"},
            {K::Body, -563,
             "  Contain two rewards picked at random at of a price of one coin each.\n"
             "  They can be lives, reveals or both.  You can only buy rewards in the\n"
             "  round that the shop is unlocked.  Therefore you must have coins before\n"
             "  going to one or you'll never be able to unlock any of it's rewards.  Note\n"
             "  that you can look at the star map and then come back until you go to\n"
             "  the next round.  This can be helpful for planning."},
            {K::SubHeading, -745, "Random\n"},
            {K::Body, -771, "  Can be any reward but not a shop.  You'll find out which when unlocked."},
        },
        // Combat 1
        {
            {K::Heading, headingY, "Overview"},
            {K::Body, -173,
             "Your ships are on the left side of the screen and there is an enemy \n"
             "space station in the center.  To win you must use your ships to attack \n"
             "and destroy the turrets on the enemy space station.\n"},
            {K::Screenshot, screenshotY, "Tutorial Combat Screenshot Main.png"},
        },
        // Combat 2
        {
            {K::Heading, headingY, "Overview (Continued)"},
            {K::Body, -173,
             "There are two groups of ships and two groups of turrets.  Group 1 has 1 \n"
             "line on it and group 2 has 2 lines on it.  Your group 1 and group 2 ships \n"
             "have different weapons.  If you attack a turret of the same group extra \n"
             "damage is dealt.  The enemy turrets deal the same amount of damage \n"
             "regardless of what ship they attack.\n"
             "\n"
             "The red circle shows the attack range of both your ships and the space \n"
             "station's turrets.  Your ships can only attack turrets when their center \n"
             "points are within the circle.  When one of your ships leaves the circle, \n"
             "the turrets attacking it will select the closest ship (center to center \n"
             "distance) as a their new target.  Note that the turrets will still attack\n"
             "your ships if all of them are outside the circle on harder difficulties. \n"
             "This means that if you try to take a break you will lose.\n"
             "\n"
             "The turrets have abilities.  The symbol on top of them shows what ability \n"
             "they have.  The center of the space station shows how the ability is \n"
             "activated.  They are either activated by damage or on a timer.\n"
             "\n"
             "Your ships don't have any abilities.  This means that their position is \n"
             "extra important to countering the turrets abilities and winning.\n"},
        },
        // Combat 3
        {
            {K::Heading, headingY, "Starting a Round"},
            {K::Body, -173,
             "To start a round you must give every one of your ships both an attack \n"
             "and move command.  To give a command you must first select one or \n"
             "more of your ships."},
            {K::Screenshot, screenshotY, "Tutorial Combat Screenshot Starting a Round.png"},
        },
        // Combat 4
        {
            {K::Heading, headingY, "Commands"},
            {K::SubHeading, -173, "Selecting Ships\n"},
            {K::Body, -199,
             "Using the Keyboard\n"
             "  Pressing 1 selects your group 1 ships.\n"
             "  Pressing 2 selects your group 2 ships.\n"
             "  Pressing 3 selects all your ships.\n"
             "\n"
             "Using the Mouse\n"
             "  Clicking and dragging the left mouse button creates a selection \n"
             "  rectangle which will select any ships within it."},
            {K::SubHeading, -433, "Attack Command\n"},
            {K::Body, -459, "Left or right click on a turret and all selected ships will attack it.\n"},
            {K::SubHeading, -511, "Move Command\n"},
            {K::Body, -537,
             "Right Click and Drag \n"
             "  Draws a line.  The selected ships will move to points that are equally \n"
             "  spaced along it.\n"
             "\n"
             "Left or Right Click\n"
             "  Move the selected ships to a point.  They will maintain their formation.\n"},
            {K::SubHeading, -719, "Stop Command\n"},
            {K::Body, -745, "Pressing Q on the keyboard stops all selected ships from moving."},
        },
        // Combat 5
        {
            {K::Heading, headingY, "During a Round"},
            {K::Body, -173,
             "As your ships take damage their health bars will start to get low.  \n"
             "Temporarily move a low health ship out of the red circle so that it's out\n"
             "of range of the turrets.  The turrets will then select a new target.  Next\n"
             "move the ship back in so that it will deal damage while no longer being \n"
             "attacked.\n"
             "\n"
             "Keep your ships close to the edge of the red circle so they can be moved \n"
             "out quickly.  If they are too close to the turrets they won't have enough \n"
             "time to escape.\n"
             "\n"
             "Keep you ships spread out as much as possible.  Doing so makes it much \n"
             "easier to dodge projectiles.\n"},
        },
        // Combat 6
        {
            {K::Heading, headingY, "Turret Abilities"},
            {K::SubHeading, -173, "Activated by Damage\n"},
            {K::Body, -199,
             "When a turrets health gets to a specified point it's ability activates.\n"
             "  1 means it's activated 1 time, when destroyed.\n"
             "  2 means it's activated 2 times, at half health and when destroyed.\n"},
            {K::SubHeading, -303, "Activated by Timer\n"},
            {K::Body, -329,
             "Once a period of time passes a turret's ability will activate.  They are \n"
             "on a cycle and will continuously activate until they are destroyed.  The \n"
             "numbers show what order the abilities activate in.  ? means that it's \n"
             "random and you will only know once the round starts."},
            {K::SubHeading, -459, "Types of Abilities\n"},
            {K::Body, -485,
             "Some abilities release projectiles, some activate shields and some target \n"
             "your lowest health ship.  Examples of projectile effects are stun, damage, \n"
             "and reduce a ship's health for a period of time.  Practice playing each \n"
             "ability to understand what it does and how to counter it.  Dodge \n"
             "projectiles to avoid them."},
        },
    };
}
}

// The first button line starts 71 pixels below its label, and the labels are 204 pixels apart. The
// last number decides how many page buttons a section gets, and the numbering runs on across
// sections: the second Combat page is number 1 + 3 + 2 = 6 in guidePages(). A count too high makes
// a button with no page behind it, and one too low leaves the last page without a button; either
// way the later sections' buttons shift to other pages. A row left out would be filled with null
// pointers, which cannot become strings.
const GuideSection guideSections[guideSectionCount] = {
    {"Symbol Menu Help.png", "About", -124, -195, 1},
    {"Symbol Button Large Map Select.png", "Navigation", -328, -399, 3},
    {"Symbol Button Large Combat.png", "Combat", -532, -603, 6},
};

// The returned reference stays valid until the program ends, so a caller may keep it or pointers
// to its items. Being const, the shared list cannot be altered by one caller for the others.
const std::vector<std::vector<GuideItem>>& guidePages() {
    // A static inside a function is built when control first reaches it, so the list costs nothing
    // until a caller asks for it and does not depend on the order in which files set up their
    // globals. The language also ensures that it is built once even if two threads arrive
    // together.
    static const std::vector<std::vector<GuideItem>> pages = buildPages();
    return pages;
}

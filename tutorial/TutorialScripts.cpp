#include "tutorial/TutorialScripts.h"

namespace {
using P = HintPoint;
const int every = TutorialScriptRow::everyScript;

const char* const moveLineMessage = "Right click and drag as shown to \ngive them a move command.";
const char* const attackMessage = "Click the enemy turret to give \nan attack command.";
const char* const lowHealthMessage = "Two ships health is getting low. \n\nLeft click and drag to select \nthem.";
const char* const moveOutMessage = "Click to move them out of range.";
const char* const moveBackMessage = "Click to move them back in range\nso they can attack again.";

// Every script opens by having both groups lined up and attacking; then the first three
// teach moving damaged ships out of the attack circle and back, each with the danger of its
// round (none, purple bolts, shields), and the last only reminds. The messages keep their
// spaces before the line feeds.
const TutorialScriptRow rows[] = {
    // script, trigger, task, delay, pointA, pointB, follow group, index, steps, message
    {every, 0, 1, 0.0f, P::Group1Keys, P::Unset, 0, 0, 0, "Press 1 to select your group 1\nships."},
    {every, 0, 5, 0.0f, P::Group1LineStart, P::Group1LineEnd, 0, 0, 0, moveLineMessage},
    {every, 0, 6, 0.0f, P::Unset, P::Unset, 0, 0, 0, attackMessage},
    {every, 0, 2, 0.0f, P::Group2Keys, P::Unset, 0, 0, 0, "Press 2 to select your group 2\nships."},
    {every, 0, 5, 0.0f, P::Group2LineStart, P::Group2LineEnd, 0, 0, 0, moveLineMessage},
    {every, 0, 10, 0.0f, P::Unset, P::Unset, 0, 0, 0, attackMessage},

    {0, 20, 20, 6.0f, P::Unset, P::Unset, 0, 0, 0, lowHealthMessage},
    {0, 0, 30, 0.0f, P::OutPoint, P::Unset, 0, 0, 0, moveOutMessage},
    {0, 0, 30, 1.5f, P::BackPoint, P::Unset, 0, 0, 0, moveBackMessage},
    {0, 0, 100, 0.0f, P::Unset, P::Unset, 0, 0, 0, "Now you're in control."},

    {1, 20, 14, 3.5f, P::Unset, P::Unset, 0, 0, 0,
     "A ship will be hit by a purple bolt. \n\nLeft click and drag to select \nit."},
    {1, 0, 30, 0.0f, P::Unset, P::Unset, 1, 1, -1, "Click to move it."},
    {1, 20, 20, 2.5f, P::Unset, P::Unset, 0, 0, 0, lowHealthMessage},
    {1, 0, 30, 0.0f, P::OutPoint, P::Unset, 0, 0, 0, moveOutMessage},
    {1, 0, 30, 1.5f, P::BackPoint, P::Unset, 0, 0, 0, moveBackMessage},
    {1, 0, 100, 0.0f, P::Unset, P::Unset, 0, 0, 0, "Now you're in control.\n\nTry to dodge the purple bolts."},

    {2, 16, 13, 0.1f, P::Unset, P::Unset, 0, 0, 0,
     "Your ships are hitting a shield.\n\nClick the enemy turret to give \nan attack command."},
    {2, 20, 20, 6.0f, P::Unset, P::Unset, 0, 0, 0, lowHealthMessage},
    {2, 0, 30, 0.0f, P::OutPoint, P::Unset, 0, 0, 0, moveOutMessage},
    {2, 0, 30, 1.5f, P::BackPoint, P::Unset, 0, 0, 0, moveBackMessage},
    {2, 0, 100, 0.0f, P::Unset, P::Unset, 0, 0, 0, "Now you're in control.\n\nTry to avoid hitting the shields."},

    {3, 0, 100, 0.0f, P::Unset, P::Unset, 0, 0, 0,
     "Now you're in control.\n\nRemember to move ships back in\nrange so they can attack again."},
};
}

std::vector<const TutorialScriptRow*> scriptRows(int script) {
    std::vector<const TutorialScriptRow*> found;
    if (script < 0 || script >= tutorialScriptCount)
        return found;
    for (int pass = 0; pass < 2; ++pass)
        for (const TutorialScriptRow& row : rows)
            if ((pass == 0 && row.script == every) || (pass == 1 && row.script == script))
                found.push_back(&row);
    return found;
}

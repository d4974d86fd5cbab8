#pragma once
#include <vector>

// What an item of a guide page is; the kind decides its font and colour.
enum class GuideItemKind { Heading, SubHeading, Body, Screenshot };

// One item of a guide page, at height y (reference pixels from the panel's top) in the
// guide's content area. A screenshot's text is its picture name.
struct GuideItem {
    GuideItemKind kind;
    int y;
    const char* text;
};

// A section of the guide: its label down the panel's left side (icon, title, y) and the
// numbered page buttons under it, starting at firstButtonY, one per page of the section.
struct GuideSection {
    const char* icon;
    const char* title;
    int labelY;
    int firstButtonY;
    int pageCount;
};

const int guideSectionCount = 3;
// About, Navigation and Combat, top to bottom; their pages follow one another in guidePages().
extern const GuideSection guideSections[guideSectionCount];
// The ten pages of the guide in section order, each page's items top to bottom. The texts
// are the guide's own wording, kept exactly as written.
const std::vector<std::vector<GuideItem>>& guidePages();

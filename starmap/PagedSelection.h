#pragma once

class HudPanel;

// The lists of the set-up screens show their entries six to a page: the page buttons in row 1
// of the panel, the pages in the rows from 2 on. Marking an entry shows its page with the
// entry and the page's button lit, as a press on them would.
namespace pagedSelection {
const int entriesPerPage = 6;
const int pageButtonRow = 1;
const int firstPageRow = 2;

inline int pageOf(int entry) { return entry / entriesPerPage; }
inline int rowOf(int entry) { return firstPageRow + pageOf(entry); }

// Shows the page holding the entry and marks the entry and that page's button; the marks of
// entries on other pages go out. An entry beyond the pages marks what exists of it.
void mark(HudPanel& panel, int entry);
}

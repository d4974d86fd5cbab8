#include "starmap/PagedSelection.h"

#include "ui/HudPanel.h"

namespace pagedSelection {
void mark(HudPanel& panel, int entry) {
    if (entry < 0)
        return;
    int page = pageOf(entry);
    // The page rows share one selection, as a press in one of them clears the others.
    for (std::size_t r = firstPageRow; r < panel.rows.size(); ++r) {
        HudPanel::Row& row = panel.rows[r];
        if (row.selected >= 0 && row.selected < static_cast<int>(row.components.size()))
            row.components[static_cast<std::size_t>(row.selected)]->setHilight(false);
        row.selected = -1;
    }
    panel.showRowPage(page);
    panel.select(firstPageRow + page, entry % entriesPerPage);
    panel.select(pageButtonRow, page);
}
}

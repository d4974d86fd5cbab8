/*
 * Turns the HUD height and station width from reference pixels into GL units, and sets the ship
 * bounds symmetrically about the lowered field centre.
 */
#include "combat/CombatField.h"

#include "render/Coordinates.h"

#include <algorithm>

CombatField CombatField::make(float hudHeightPx, float stationWidthPx) {
    CombatField field;
    field.fieldCentreY = -hudHeightPx / coords::referenceHeight;
    field.stationCentre = {0.0f, field.fieldCentreY};
    // Half the width times two GL units per reference height: the factors cancel.
    field.stationRadius = stationWidthPx / coords::referenceHeight;
    field.minX = -(halfWidth - margin);
    field.maxX = halfWidth - margin;
    field.minY = margin - 1.0f;
    field.maxY = 1.0f - margin - hudHeightPx / coords::referenceHeight * 2.0f;
    return field;
}

Vec2 CombatField::clamp(Vec2 p) const { return {std::clamp(p.x, minX, maxX), std::clamp(p.y, minY, maxY)}; }

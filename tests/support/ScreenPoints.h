#pragma once

// Reference pixels (origin at the centre, y up) of what the player clicks in the 1920 × 1080
// fullscreen game, read off the screens. A panel is centred and given by its top-left corner;
// a point `into` pixels into a button (200 into a long one, 100 into a short one) and 30
// below its top edge lies inside the button's hit shape.
struct ScreenPoint {
    int x, y;
};

namespace screen {
constexpr ScreenPoint inButton(ScreenPoint panel, ScreenPoint button, int into = 200) {
    return {panel.x + button.x + into, panel.y + button.y - 30};
}

constexpr ScreenPoint mainMenuPanel{-288, 231};  // 576 × 462
constexpr ScreenPoint settingsPanel{-289, 334};  // 578 × 668
constexpr ScreenPoint feedbackPanel{-363, 165};  // 726 × 330
constexpr ScreenPoint newGamePanel{-527, 319};   // 1054 × 638

constexpr ScreenPoint mainMenuNewGame = inButton(mainMenuPanel, {55, -99});
constexpr ScreenPoint mainMenuSettings = inButton(mainMenuPanel, {55, -177});
constexpr ScreenPoint mainMenuFeedback = inButton(mainMenuPanel, {55, -255});
constexpr ScreenPoint mainMenuQuit = inButton(mainMenuPanel, {55, -333});
constexpr ScreenPoint settingsDisplayMode = inButton(settingsPanel, {55, -459});
constexpr ScreenPoint settingsBack = inButton(settingsPanel, {55, -537}, 100);
constexpr ScreenPoint newGamePlay{336, -230};
constexpr ScreenPoint newGameBack = inButton(newGamePanel, {55, -510}, 100);

// The settings screen's music slider at a value: its knob travels 307 pixels from 20 pixels
// into the slider.
constexpr ScreenPoint musicSliderAt(float value) {
    return {settingsPanel.x + 61 + 20 + static_cast<int>(value * 307.0f + 0.5f), settingsPanel.y - 161 - 9 - 13};
}

// The first map's start point, and the Play button of the card shown while the pointer is on it.
constexpr ScreenPoint firstMapStart{-163, 1};
constexpr ScreenPoint hoverCardPlay{-152, -19};

constexpr ScreenPoint topHudMenu{-800, 510};
constexpr ScreenPoint inGameSurrender{15, 133};
constexpr ScreenPoint surrenderConfirm{174, -23};
constexpr ScreenPoint defeatNext{-69, -178};

// The station's turrets 95 pixels around its centre at (0, -36): group 1's at 67.5 degrees,
// group 2's at -67.5 degrees.
constexpr ScreenPoint upperTurret{36, 52};
constexpr ScreenPoint lowerTurret{36, -124};
}  // namespace screen

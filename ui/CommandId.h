#pragma once

// The ids that HUD buttons, check boxes and list entries report when pressed, grouped by
// screen in hundreds; the command handler acts on them. Ids below 101 are local to a panel
// (page buttons); ids without a name here do nothing.
enum CommandId : int {
    cmdNone = 0,
    // Main menu.
    cmdNewGame = 101,
    cmdMainSettings = 102,
    cmdMainQuit = 103,
    cmdMainFeedback = 106,
    // Top HUD of the star map and the combat round.
    cmdOpenInGameMenu = 201,
    cmdOpenGuide = 202,
    // In-game menu.
    cmdSurrender = 301,
    cmdInGameSettings = 302,
    cmdInGameBack = 303,
    cmdInGameQuit = 304,
    cmdInGameFeedback = 305,
    // Star-map point popup and shop.
    cmdPlayPoint = 401,
    cmdPopupBack = 402,
    cmdOpenShop = 403,
    cmdBuyRevealFirst = 501,
    cmdBuyRevealSecond = 502,
    cmdBuyLifeFirst = 503,
    cmdBuyLifeSecond = 504,
    cmdShopBack = 505,
    // Result screens.
    cmdDefeatNext = 701,
    cmdVictoryNext = 801,
    // Game set-up.
    cmdChooseDifficulty = 901,
    cmdChooseMap = 903,
    cmdStartGame = 904,
    cmdNewGameBack = 905,
    cmdDifficultyFirst = 1001,  // 1001 to 1011: the eleven levels
    cmdDifficultyLast = 1011,
    cmdDifficultyBack = 1012,
    cmdMapSelectBack = 1101,
    cmdMapFirst = 1111,  // 1111 to 1128: the eighteen maps
    cmdMapLast = 1128,
    // Surrender screen.
    cmdSurrenderBack = 1201,
    cmdSurrenderConfirm = 1202,
    // Settings screen.
    cmdSettingsBack = 1301,
    cmdMusicVolume = 1302,
    cmdSoundVolume = 1303,
    cmdToggleDisplayMode = 1307,
    cmdVerticalSync = 1308,
    cmdFrameLimit = 1309,
    // Quit screen.
    cmdQuitBack = 1401,
    cmdQuitConfirm = 1402,
    // Guide.
    cmdGuideBack = 1501,
    // Feedback screen.
    cmdFeedbackBack = 2101,
    cmdFeedbackOpenPage = 2102,
};

/*
 * Builds the dialog that shows the feedback page's address above a Back and an Ok button. The
 * buttons carry command ids; nothing here opens the page itself.
 */
#include "menus/SceneFeedback.h"

#include "platform/BuildConfig.h"
#include "render/ImageHudWith2ButtonsAndText.h"
#include "render/ImageTextStatic.h"
#include "ui/CommandId.h"
#include "ui/HudButtonLargeShort.h"
#include "ui/HudTextStatic.h"

// The build's cache variable VELMORA_FEEDBACK_PAGE.
const char* const SceneFeedback::feedbackPageAddress = buildConfig::feedbackPage;

// Cuts behind the first "://": with the scheme "https" it is found at index 5, so the text from
// index 8 on is kept. An address without one comes back whole.
std::string SceneFeedback::shownAddress(const std::string& address) {
    std::size_t scheme = address.find("://");
    return scheme == std::string::npos ? address : address.substr(scheme + 3);
}

SceneFeedback::SceneFeedback() : Scene("Feedback") {
    auto panel = std::make_unique<HudPanel>(std::make_unique<ImageHudWith2ButtonsAndText>(),
                                            "Symbol Button Large Feedback.png", "Send Feedback", HitShape());
    std::string text = shownAddress(feedbackPageAddress) + "\nopen in web browser?";
    auto message = std::make_unique<ImageTextStatic>(26, text, 50.0f, -130.0f, Color{0.61f, 0.78f, 0.99f, 1.0f});
    panel->addComponent(std::make_unique<HudTextStatic>(std::move(message)), 0);
    panel->addComponent(std::make_unique<HudButtonLargeShort>("Back", cmdFeedbackBack, "Symbol Button Large Back.png",
                                                              55.0f, -201.0f, 2),
                        0);
    panel->addComponent(std::make_unique<HudButtonLargeShort>("Ok", cmdFeedbackOpenPage,
                                                              "Symbol Button Large Check Mark.png", 370.0f, -201.0f, 2),
                        0);
    // The move leaves the local panel empty, so centring goes through the pointer that addPanel
    // returns.
    centrePanel(*addPanel(std::move(panel)));
    logLoaded();
}

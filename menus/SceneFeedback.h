#pragma once
#include <string>

#include "ui/Scene.h"

// Offers to open the feedback page in the web browser, showing its address.
class SceneFeedback : public Scene {
public:
    SceneFeedback();

    // The web page that "Ok" opens (a build setting).
    static const char* const feedbackPageAddress;
    // The address as the player sees it: without its scheme ("https://").
    static std::string shownAddress(const std::string& address);
};

/*
 * Keeps one SoundEffect in a process-wide slot, made on first request; references handed out
 * before a release must not be used after it.
 */
#include "ui/HudClickSound.h"

#include "platform/ProcessWide.h"
#include "platform/SoundEffect.h"

#include <memory>

namespace {
std::unique_ptr<SoundEffect>& clickSound() { return processWide<std::unique_ptr<SoundEffect>>(); }
}

SoundEffect& hudClickSound() {
    std::unique_ptr<SoundEffect>& sound = clickSound();
    if (!sound)
        sound = std::make_unique<SoundEffect>("Button Click.ogg", 0.11f);
    return *sound;
}

void releaseHudClickSound() { clickSound().reset(); }

/*
 * The function-local static puts off construction until the first call.
 */
#include "ui/HudClickSound.h"

#include "platform/SoundEffect.h"

SoundEffect& hudClickSound() {
    static SoundEffect sound("Button Click.ogg", 0.11f);
    return sound;
}

/*
 * Turns one table of recipes into finished files: each sound is rendered, scaled to the peak its
 * row gives and encoded as WAV, in table order, so a new sound needs only a new row.
 */
#include "SoundSet.h"

#include "Effects.h"
#include "Music.h"
#include "Wav.h"

namespace soundgen {

namespace {

constexpr double EFFECT_PEAK = 0.891;  // -1 dBFS
constexpr double MUSIC_PEAK = 0.5;     // -6 dBFS: the music sits under the effects

struct Recipe {
    const char* name;
    Track (*render)();
    double peak;
};

constexpr Recipe RECIPES[] = {
    {"tap.wav", effects::Tap, EFFECT_PEAK},
    {"close.wav", effects::Close, EFFECT_PEAK},
    {"right.wav", effects::Right, EFFECT_PEAK},
    {"wrong.wav", effects::Wrong, EFFECT_PEAK},
    {"music.wav", music::Loop, MUSIC_PEAK},
    {"coins.wav", effects::Coins, EFFECT_PEAK},
    {"end.wav", effects::End, EFFECT_PEAK},
    {"clock.wav", effects::Clock, EFFECT_PEAK},
    {"letter.wav", effects::Letter, EFFECT_PEAK},
    {"wheel_stop.wav", effects::WheelStop, EFFECT_PEAK},
};

}  // namespace

std::vector<SoundFile> RenderSoundSet() {
    std::vector<SoundFile> files;
    for (const Recipe& r : RECIPES) {
        const Track track = r.render();
        // The rate is read from the track itself, because the music runs at half the effects' rate
        // and a header that named another rate would change its pitch and speed.
        files.push_back({r.name, EncodeWav(track.ToPcm(r.peak), track.sampleRate())});
    }
    return files;
}

}  // namespace soundgen

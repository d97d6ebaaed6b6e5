/*
 * Plays a clip through one voice of the clip's backend, taken at the first Play and kept for later
 * ones. The paused flag and the clip last started decide whether Play resumes or starts over.
 */
#include "engine/audio/AudioSource.h"

#include "engine/platform/Log.h"

namespace engine {
namespace {
void ReportIgnoredPitchOnce(float pitch) {
    static bool reported = false;
    if (reported) return;
    reported = true;
    Log::Info("Sounds play at their normal pitch; pitch ", pitch, " is ignored");
}
}  // namespace

AudioSource::~AudioSource() {
    if (backend) backend->CloseVoice(voice);
}

void AudioSource::TakeVoiceOf(const std::shared_ptr<AudioBackend>& wanted) {
    if (backend == wanted) return;
    // A voice id means something only to the backend that gave it, so it is closed there before
    // the pointer changes.
    if (backend) backend->CloseVoice(voice);
    backend = wanted;
    voice = backend->OpenVoice();
    voiceClip.reset();
    paused = false;
}

void AudioSource::Play() {
    if (!clip) return;
    if (pitch != 1.0f) ReportIgnoredPitchOnce(pitch);
    TakeVoiceOf(clip->backend());
    // A clip swapped in during a pause starts from its beginning.
    if (paused && voiceClip == clip) {
        backend->Resume(voice, volume);
    } else {
        backend->Play(voice, clip->id(), volume, loop);
        voiceClip = clip;
    }
    paused = false;
}

void AudioSource::Pause() {
    if (!backend || paused || !backend->IsSounding(voice)) return;
    backend->Pause(voice);
    paused = true;
}

void AudioSource::Stop() {
    if (!backend) return;
    backend->Stop(voice);
    paused = false;
}

bool AudioSource::isPlaying() const {
    // The backend counts a paused voice as sounding, hence the flag.
    return backend && !paused && backend->IsSounding(voice);
}

}  // namespace engine

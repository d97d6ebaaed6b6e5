/*
 * Keeps clips, voices and the log in plain vectors, and turns playback calls on an open voice into
 * log entries. A voice holds the settings last given to it, and each entry copies them along with
 * the clip's path. No clip ends by itself here: once started, it counts as sounding until it is
 * stopped.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

namespace engine {

int RecordingAudioBackend::Count(AudioCall::Kind kind, std::string_view clipPath) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const AudioCall& c) {
        return c.kind == kind && c.clip == clipPath;
    }));
}

bool RecordingAudioBackend::IsMusic(std::string_view clipPath) const {
    return std::any_of(clips.begin(), clips.end(),
                       [&](const Clip& c) { return c.music && c.path == clipPath; });
}

ClipId RecordingAudioBackend::AddClip(const std::string& filePath, bool music) {
    clips.push_back({filePath, music});
    // The id is the new size, so the first clip gets 1 and 0 stays free to mean no clip.
    return static_cast<ClipId>(clips.size());
}

ClipId RecordingAudioBackend::LoadClip(const std::string& filePath) {
    return AddClip(filePath, false);
}

ClipId RecordingAudioBackend::LoadMusic(const std::string& filePath) {
    return AddClip(filePath, true);
}

// The entry stays, so later ids keep their places and logged voices can still look up their path.
void RecordingAudioBackend::FreeClip(ClipId) {}

RecordingAudioBackend::Voice* RecordingAudioBackend::Find(VoiceId voice) {
    if (voice < 0 || static_cast<std::size_t>(voice) >= voices.size()) return nullptr;
    Voice& v = voices[static_cast<std::size_t>(voice)];
    return v.open ? &v : nullptr;
}

VoiceId RecordingAudioBackend::OpenVoice() {
    voices.push_back({.open = true});
    // Closed voices are not reused: ids run 0, 1, 2 in the order of opening.
    return static_cast<VoiceId>(voices.size() - 1);
}

void RecordingAudioBackend::CloseVoice(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    // Must come before the voice is marked closed, because Find refuses closed voices and the Stop
    // would not be logged.
    if (v->sounding) Stop(voice);
    v->open = false;
}

void RecordingAudioBackend::Record(AudioCall::Kind kind, const Voice& v, VoiceId voice) {
    const std::string clip =
        v.clip > 0 ? clips[static_cast<std::size_t>(v.clip - 1)].path : std::string{};
    log.push_back({kind, voice, clip, v.volume, v.loop});
}

void RecordingAudioBackend::Play(VoiceId voice, ClipId clip, float volume, bool loop) {
    Voice* v = Find(voice);
    if (!v) return;
    *v = {.clip = clip, .volume = volume, .loop = loop, .open = true, .sounding = clip > 0};
    Record(AudioCall::Kind::Play, *v, voice);
}

void RecordingAudioBackend::Pause(VoiceId voice) {
    // The sounding flag is left alone, since a paused voice still counts as sounding.
    if (Voice* v = Find(voice)) Record(AudioCall::Kind::Pause, *v, voice);
}

void RecordingAudioBackend::Resume(VoiceId voice, float volume) {
    Voice* v = Find(voice);
    if (!v) return;
    v->volume = volume;
    Record(AudioCall::Kind::Resume, *v, voice);
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    v->sounding = false;
    Record(AudioCall::Kind::Stop, *v, voice);
}

bool RecordingAudioBackend::IsSounding(VoiceId voice) const {
    if (voice < 0 || static_cast<std::size_t>(voice) >= voices.size()) return false;
    return voices[static_cast<std::size_t>(voice)].sounding;
}

}  // namespace engine

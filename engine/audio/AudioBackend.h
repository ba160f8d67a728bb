#pragma once

namespace eng {

// Where the mixed sound goes: a sound device (the window's), or a test's buffer. The audio
// system hands it each frame's samples as they are mixed; without one nothing is mixed.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // The next `frames` frames, interleaved stereo (left, right, ...), each sample in -1 to 1,
    // at the audio system's sample rate. Called on the engine's thread, once a frame.
    virtual void Submit(const float* stereo, int frames) = 0;
};

}  // namespace eng

#pragma once

namespace Lanekit::Runner {

// The runner's sounds, by what they are for.
enum class SoundID : int { None = 0, CoinSound = 1, KeySound = 2, ButtonSound = 3, MenuMusic = 4, EndSound = 5 };

[[nodiscard]] const char* ToString(SoundID id);

}  // namespace Lanekit::Runner

#pragma once
// What an offer pays for: sent with every show request and reported with the reward.

namespace RewardID {
inline constexpr const char* HealerReward = "healer_reward";
inline constexpr const char* SpeedReward = "speed_reward";
inline constexpr const char* ReviveReward = "revive_reward";
inline constexpr const char* SkinReward = "skin_reward";
inline constexpr const char* ShopGemsReward = "shopgems_reward";
}  // namespace RewardID

#pragma once

namespace kelp {

/// The services' fixed names. Keys and unit ids are settings, in Configs.
struct SDKConst {
    static constexpr const char* REMOTE_CAN_SHOW_AUTO_AD = "can_show_auto_ad";
    static constexpr const char* REMOTE_CAN_RELIVE_FOR_FIGHTING = "can_relive_for_fighting";
    static constexpr const char* REMOTE_AUTO_AD_TYPE = "auto_ad_type";
    static constexpr const char* REMOTE_LEVEL_DATA_BRANCH = "level_data_branch";
    static constexpr const char* REMOTE_AUTO_AD_TYPE1_TIME_OFFSET = "auto_ad_type1_time_offset";
    static constexpr const char* REMOTE_AUTO_AD_TYPE2_TIME_OFFSET = "auto_ad_type2_time_offset";

    static constexpr int PLATFORM_IOS = 1;
    static constexpr int PLATFORM_AND = 2;
    static constexpr int CHANNEL_CODE_DEFAULT = 1;
    static constexpr const char* CHANNEL_STR_DEFAULT = "GooglePlay";

    static constexpr const char* ShowADInterCountKey = "ShowADInterCountKey";
    static constexpr const char* ShowADRewardCountKey = "ShowADRewardCountKey";
};

} // namespace kelp

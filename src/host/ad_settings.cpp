/*
 * Copies the build's configured values into a fresh AdSettings and puts the label in front of the
 * service address, so that Email can be shown as it is; fields not assigned here keep the defaults
 * declared in the struct.
 */
#include "host/ad_settings.h"

#include "build_settings.h"

namespace {
constexpr const char* EMAIL_LABEL = "客服邮箱：";
}

AdSettings AdSettings::FromBuild() {
    AdSettings settings;
    settings.Company = build_settings::COMPANY;
    settings.Email = std::string(EMAIL_LABEL) + build_settings::SERVICE_EMAIL;
    settings.AppId = build_settings::AD_APP_ID;
    settings.VideoId = build_settings::AD_VIDEO_ID;
    settings.CustomId = build_settings::AD_CUSTOM_ID;
    settings.BannerId = build_settings::AD_BANNER_ID;
    settings.InsertId = build_settings::AD_INSERT_ID;
    settings.regionUrl = build_settings::REGION_URL;
    settings.holidayUrl = build_settings::HOLIDAY_URL;
    return settings;
}

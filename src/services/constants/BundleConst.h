#pragma once

#include <string>

#include "framework/Prelude.h"
#include "services/constants/BuildSettings.h"

namespace Tovarin::Qor {

/// What the application package is.
struct BundleConst : Object {
    static constexpr char CompanyName[] = "Merrow";
    static constexpr char ProductName[] = "Brasca";
    static constexpr char BundleId[] = "com.ostrel.qor.plumet";

    /// The build's edition, also when the start-up has switched to another.
    static constexpr char BundleFlag[] = "plumet";
    static constexpr auto& AppId = BuildSettings::AppId;
    static constexpr auto& WeixinAppId = BuildSettings::AppId;
    static constexpr auto& WeiboAppId = BuildSettings::WeiboAppId;
    static constexpr auto& QQAppId = BuildSettings::QQAppId;
    static constexpr auto& AppleDeveloperTeamID = BuildSettings::AppleTeamId;
    static constexpr char AppleProvisioningProfile[] = "";
    static constexpr char AppleProvisioningProfileSpecifier[] = "";
    static constexpr char ExtInfo[] = "";
    static constexpr bool IsSdkIncluded = true;

    /// The program may name another before the start-up.
    static inline std::string configServer = BuildSettings::ConfigServer;

    /// A format: {0} is the platform flag and {1} the time.
    static std::string GameConfigUrl() { return configServer + "/version/config.{0}.json?{1}"; }
};

}  // namespace Tovarin::Qor

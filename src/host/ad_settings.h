#pragma once
#include <string>

/// The advertising rules' class-wide settings and flags, for the whole run. Tests put in their own.
struct AdSettings {
    bool IsOpenWorkTimeShield = false;  // set for the run by the OPPO channel's answer
    bool TestMode = false;              // no host calls; rewards are granted at once
    bool IsAutoPop = true;              // automatic native advertisements allowed
    bool IsAddIcon = false;             // the desktop-icon step is done
    bool IsNativeReplace = false;       // the reward panel is replaced by a native advertisement
    std::string Company;                // named in the privacy text
    std::string Email;                  // the label and the customer-service address, in the privacy text
    std::string Owner;                  // the start notice's owner line
    std::string License;                // the start notice's registration-number line
    int AgeLimit = 12;                  // the age mark on the start notice
    // The fixed moment of the weekday rule, local time.
    int Year = 2025;
    int Month = 7;
    int Day = 24;
    int Hour = 19;
    // The advertising account's identifiers; the host reads them, the game does not.
    std::string AppId;
    std::string VideoId;
    std::string CustomId;
    std::string BannerId;
    std::string InsertId;
    // Bases of the web services, without a path; empty asks nothing and counts as a network failure.
    std::string regionUrl;
    std::string holidayUrl;

    /// As this build was configured.
    static AdSettings FromBuild();
};

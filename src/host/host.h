#pragma once
#include <memory>
#include <string>

/// The application around the game, which owns the advertisements, the privacy policy, customer service, more games
/// and quitting. The game calls it by these method names and expects nothing back from any of them; the host's only
/// answers are the store channel (after JudgeChannel) and a finished rewarded video (after GameVideo1), which it
/// hands to `AdManager::Answer` by method name, on the main thread, whenever they come.
class Host {
public:
    virtual ~Host() = default;

    virtual void ShowBanner() = 0;
    /// A native or interstitial advertisement.
    virtual void ChaPing() = 0;
    /// A rewarded video; the request number, as decimal text, comes back in "AdSuccessCallBack".
    virtual void GameVideo1(const std::string& requestNumber) = 0;
    /// Shows the privacy policy.
    virtual void Hide() = 0;
    /// Customer service.
    virtual void KeFu() = 0;
    virtual void MoreGame() = 0;
    virtual void QuitGame() = 0;
    /// Asks for the store channel; the answer comes in "SetPlatform".
    virtual void JudgeChannel() = 0;

    /// Puts in the host that the game talks to and hands back the one it replaces; nullptr goes back to the desktop's.
    static std::unique_ptr<Host> Install(std::unique_ptr<Host> host);
    /// The installed host, or the desktop's when none is.
    static Host& Current();
};

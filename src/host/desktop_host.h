#pragma once
#include "host/host.h"

/// The host of the game on a desktop, where there is no store and no advertising: it writes each call to the log,
/// answers the store channel with NONE, shows the game's own privacy panel and ends the game after saving it.
class DesktopHost final : public Host {
public:
    void ShowBanner() override;
    void ChaPing() override;
    void GameVideo1(const std::string& requestNumber) override;
    void Hide() override;
    void KeFu() override;
    void MoreGame() override;
    void QuitGame() override;
    void JudgeChannel() override;
};

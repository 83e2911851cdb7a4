// SPDX-License-Identifier: MIT
#pragma once
// The loading screen: loads the game scene in the background behind a progress bar.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIElement.h"

class LoadingBarScript : public engine::Component {
public:
    std::shared_ptr<engine::AsyncOperation> async;
    engine::Image* loadingBarFlow = nullptr;
    engine::Text* loadingBarPercentage = nullptr;
    // Sound files the coming scene plays, decoded a little each frame while this screen shows,
    // so that the scene's first frames do not decode them.
    std::vector<std::string> soundsAhead;
    // Font families the coming scene draws with: where the platform is still fetching one (the
    // browser's Chinese face), the scene waits for it rather than drawing boxes.
    std::vector<std::string> facesAhead;

    void Start() override;
    void LoadLevel();
    engine::Sequence LoadlLevelWithProgress();

    // "{0:N0}%": a whole number with group separators, then a percent sign.
    static std::string FormatPercentage(float value);

private:
    engine::Sequence StartAfterASecond();
    void ShowProgress(float fill, float percentage);
    bool FacesArriving() const;
};

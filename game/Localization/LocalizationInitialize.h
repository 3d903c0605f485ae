#pragma once
#include <string>

#include "engine/localization/Localization.h"
#include "engine/scene/Component.h"

namespace game {

// Chooses the interface language from the device's country when created:
// "Russian" for "RU" exactly, "English" for anything else. A failing locale
// bridge leaves the creation step with its error: Region and the language stay.
class LocalizationInitialize : public engine::Component {
  public:
    static constexpr const char* EnglishCode = "English";
    static constexpr const char* RussinCode = "Russian";
    static constexpr const char* TurkishCode = "Turkish";

    // The last country read from the device.
    const std::string& Region() const { return _region; }
    void SetRegion(std::string region) { _region = std::move(region); }

    void ChangeLenguage();
    std::string GetAndroidRegion();
    // Developer test operation: sets the language to `region` unchanged (a language name).
    void ChangeRegion(const std::string& region);
    // The region of the process's own culture settings; nothing calls it.
    std::string GetPCRegion();

    void Fields(engine::FieldVisitor& v) override;
    void Methods(engine::MethodList& m) override;

  protected:
    void Awake() override;

  private:
    engine::Localization& Package() const;

    engine::Ref<engine::Localization> _localization;
    std::string _region = "RU";
};

} // namespace game

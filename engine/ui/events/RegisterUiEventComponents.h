#pragma once

namespace engine {

// Registers the UI event components for data: Button. Safe to call twice.
void RegisterUiEventComponents();

} // namespace engine

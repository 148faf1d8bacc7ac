/*
 * Refuses screenshots, since nothing is ever drawn to be saved.
 */
#include "engine/render/NullBackend.h"

#include <stdexcept>

void NullBackend::SaveScreenshot(const std::filesystem::path&) { throw std::runtime_error("no picture to save headless"); }

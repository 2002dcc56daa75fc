#include "core/MrRenkoDebug.h"

void MrRenkoDebug::Log(std::string_view /*text*/) {}

void MrRenkoDebug::LogError(std::string_view /*text*/) {}

void MrRenkoDebug::Draw(engine::Vector3 /*startPosition*/, engine::Vector3 /*endPosition*/, engine::Color /*c_*/) {}

#pragma once

// Registers the components of core/ by the names scene data uses.
void RegisterCoreComponents();

#pragma once
// Registers the Christmas event's components with the engine.
void RegisterChristmasComponents();

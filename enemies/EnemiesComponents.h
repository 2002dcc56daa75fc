#pragma once
// Registers the component types of this folder with the scene loader.
void RegisterEnemiesComponents();

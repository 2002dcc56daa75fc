#pragma once
// Registers the online services' component types by name, for scenes and templates.
void RegisterServicesComponents();

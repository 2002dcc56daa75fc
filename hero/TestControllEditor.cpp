#include "hero/TestControllEditor.h"

// Least form until the hero lands.
void TestControllEditor::Fields(engine::FieldVisitor&) {}
void TestControllEditor::Start() {}
void TestControllEditor::Update() {}
void TestControllEditor::MoveCancel() {}
void TestControllEditor::MoveLeft() {}
void TestControllEditor::MoveRight() {}
void TestControllEditor::Flip(int) {}

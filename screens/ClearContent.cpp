/*
 * Children are collected first and destroyed afterwards, so the index loop never walks a list that
 * is changing.
 */
#include "screens/ClearContent.h"

#include <vector>

#include "platform/engine/GameObject.h"

void ClearContent::OnDisable() {
  std::vector<engine::GameObject*> rows;
  for (int i = 0; i < transform()->childCount(); ++i) rows.push_back(transform()->GetChild(i)->gameObject());
  for (engine::GameObject* row : rows) Destroy(row);
}

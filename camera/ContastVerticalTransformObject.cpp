/*
 * Stores the height in Awake and writes it back at every physics step, leaving x and z as other
 * code set them.
 */
#include "camera/ContastVerticalTransformObject.h"

#include "platform/engine/GameObject.h"

void ContastVerticalTransformObject::Awake() { _verticalConstantPos = transform()->position(); }

engine::Vector3 ContastVerticalTransformObject::VectorConstantY(engine::Vector3 position) {
  _verticalConstantPos.x = position.x;
  _verticalConstantPos.z = position.z;
  return _verticalConstantPos;
}

void ContastVerticalTransformObject::FixedUpdate() { transform()->SetPosition(VectorConstantY(transform()->position())); }

/*
 * Keeps a stack of switched-off copies and hands out the one returned last, cloning the template
 * only when the stack is empty. The active flag of a copy tells whether it is out.
 */
#include "board/pieces/ObjectPool.h"

#include "board/pieces/PooledObject.h"

namespace simmer {

SIMMER_COMPONENT(ObjectPool);

void ObjectPool::Awake() {
  for (int i = 0; i < initialSize; ++i) instances_.emplace_back(Make())->SetActive(false);
}

Node& ObjectPool::Make() {
  Node& object = GetNode().Child(0).Clone();
  object.Add<PooledObject>().pool = this;
  return object;
}

Node& ObjectPool::GetObject() {
  if (instances_.empty()) return Make();
  Node& object = *instances_.back();
  instances_.pop_back();
  object.SetActive(true);
  return object;
}

void ObjectPool::ReturnObject(Node& object) {
  // An inactive copy is in the stack already, and a second entry would give one node to two users.
  // This also keeps the switched-off template out of the stack during Reset.
  if (!object.IsActiveSelf()) return;
  object.SetActive(false);
  instances_.push_back(object);
  OnReturned(object);
}

void ObjectPool::Reset() {
  for (Node* object : GetNode().Children()) ReturnObject(*object);
}

}  // namespace simmer

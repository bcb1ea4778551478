/*
 * Lends each object a cell that its handles point to and takes it back in `Expire`, where a raised
 * generation cuts off the old handles even after the cell serves another object.
 */
#include "engine/core/Object.h"

#include <deque>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/types/TypeBuilder.h"

namespace engine {
namespace {

struct CellPool {
    // A deque, since growing it at the end leaves the addresses of earlier cells valid.
    std::deque<RefCell> cells;
    std::vector<RefCell*> free;
};

CellPool& Pool() {
    static CellPool& pool = *new CellPool;  // never destroyed: handles may be asked until the very end
    return pool;
}

RefCell* TakeCell() {
    CellPool& pool = Pool();
    if (pool.free.empty()) return &pool.cells.emplace_back();
    RefCell* cell = pool.free.back();
    pool.free.pop_back();
    return cell;
}

}  // namespace

void Object::Describe(TypeBuilder<Object>& type) { type.Property("name", &Object::GetName); }

Object::Object() : cell_(TakeCell()), instanceId_(Engine::Current().NewInstanceId()) { cell_->object = this; }

Object::~Object() { Expire(); }

void Object::Expire() {
    // The destructor may follow an earlier `Expire`; the cell must not enter the free list twice.
    if (!cell_) return;
    cell_->object = nullptr;
    ++cell_->generation;
    Pool().free.push_back(std::exchange(cell_, nullptr));
}

}  // namespace engine

#pragma once
// The entity-component-system runtime in one include. Where to read:
//   ComponentList.h   how components and a context's component list are declared
//   TypedEntity.h     the typed accessors (Has/Get/Add/Replace/Remove, Is/Set for flags)
//   TypedContext.h    a context of one entity class
//   Matchers.h        typed matchers; Matcher.h the index-based ones
//   Group.h, Collector.h, ReactiveSystem.h, MultiReactiveSystem.h, Systems.h, EntityIndex.h
#include "engine/ecs/Collector.h"
#include "engine/ecs/ComponentList.h"
#include "engine/ecs/Context.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityIndex.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/Matcher.h"
#include "engine/ecs/Matchers.h"
#include "engine/ecs/MultiReactiveSystem.h"
#include "engine/ecs/ReactiveSystem.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/TypedContext.h"
#include "engine/ecs/TypedEntity.h"

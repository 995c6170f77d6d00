#pragma once

namespace vorqa {
namespace engine {

class Asset;
class Behaviour;
class Camera;
class Component;
class Fields;
class Node;
class Template;
class Texture;

}  // namespace engine

// The engine's names are the vocabulary of every layer above it.
using namespace engine;

}  // namespace vorqa

/*
 * Defines Value::Int alone, setting the same fields as value.cpp.
 */
#include "ink/value.h"
namespace ink {
Value Value::Int(int i) { Value v; v.type_ = ValueType::Int; v.i_ = i; return v; }
}

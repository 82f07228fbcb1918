#pragma once
// The one examinee the mock examination knows. The ticket number is a
// published mock value shown to every learner, not a secret.
inline constexpr const char *MockTicketNumber = "273846205837";
inline constexpr const char *MockExamineeName = "模拟者";
// The identity number is only ever shown masked.
inline constexpr const char *MockIdentityMasked = "******************";

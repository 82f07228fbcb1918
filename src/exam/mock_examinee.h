#pragma once
// The one examinee the mock login knows.
inline constexpr const char *MockTicketNumber = "273846205837";
inline constexpr const char *MockExamineeName = "模拟者";

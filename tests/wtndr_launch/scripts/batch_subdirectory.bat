@cd C:\WORK
C:
@cls
@ver
@CALL DIR /W
@echo off
echo.
echo -- Zum Quaxo-Tandor
pause

C:
@cls
@ver
@CALL VER
@echo off
echo.
echo -- Zum Quaxo-Tandor
pause
